// The one error of flying the unit: a plan that cannot be flown, an aircraft setting or another
// option out of range, a file a flight cannot write, a simulator that cannot be reached. The
// message is ready to print and already names the file and line or the option at fault; the
// commands report it and exit with its status: 2, or 1 for a flight a simulator cut short.
#pragma once

#include <stdexcept>
#include <string>

namespace flight {

class FlightError : public std::runtime_error {
public:
    explicit FlightError(const std::string& message, int exit_code = 2)
        : std::runtime_error(message), exit_code_(exit_code) {}

    int exit_code() const { return exit_code_; }

private:
    int exit_code_;
};

}  // namespace flight
