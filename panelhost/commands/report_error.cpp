// The one line and the exit status with which a command ends on an error.
#include "panelhost/commands/report_error.h"

#include "panelhost/commands/command_error.h"
#include "panelhost/flightgear/bridge.h"

namespace commands {

namespace {

int ExitStatusOf(const std::exception& error) {
    if (const auto* command = dynamic_cast<const CommandError*>(&error)) {
        return command->exit_code();
    }
    if (const auto* bridge = dynamic_cast<const flightgear::BridgeError*>(&error)) {
        return bridge->exit_code();
    }
    return 2;
}

}  // namespace

int ReportError(std::string_view command, const std::exception& error, std::ostream& out) {
    out << "panelhost " << command << ": " << error.what() << "\n";
    return ExitStatusOf(error);
}

}  // namespace commands
