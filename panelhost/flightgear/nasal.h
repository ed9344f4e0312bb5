// Nasal run in FlightGear through its HTTP server (POST /run.cgi?value=nasal), the one way in
// from outside for an aircraft's own functions, such as the buttons of its autopilot. The
// property server refuses Nasal.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace flightgear {

// The request FlightGear's HTTP server takes: the script as the value of a child "script" of a
// property tree in JSON.
std::string NasalRequest(std::string_view host, std::string_view script);

// Runs `script` and waits for FlightGear's answer. FlightGear answers 200 when the script ran,
// even when the script stopped on an error of its own: the caller checks what the script was to
// change. Throws NetError when the server cannot be reached or does not answer in time, and
// std::runtime_error with FlightGear's status line for any other answer (a script that does not
// parse: 501).
void RunNasal(const std::string& host, std::uint16_t port, std::string_view script,
              std::chrono::milliseconds timeout);

}  // namespace flightgear
