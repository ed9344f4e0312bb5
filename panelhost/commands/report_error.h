// How a command ends on an error that reached its top: one line, "panelhost COMMAND: message",
// and an exit status.
#pragma once

#include <exception>
#include <ostream>
#include <string_view>

namespace commands {

// Writes "panelhost COMMAND: " and the error's message as one line to `out`, and returns the
// exit status: a CommandError's or a flightgear::BridgeError's own (1 for a flight FlightGear
// cut short), 2 for any other error.
int ReportError(std::string_view command, const std::exception& error, std::ostream& out);

}  // namespace commands
