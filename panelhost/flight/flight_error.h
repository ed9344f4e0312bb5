// The one error of flying the unit: a plan that cannot be flown, an aircraft setting or another
// option out of range, a file a flight cannot write. The message is ready to print and already
// names the file and line or the option at fault; the commands report it and exit with status 2.
#pragma once

#include <stdexcept>
#include <string>

namespace flight {

class FlightError : public std::runtime_error {
public:
    explicit FlightError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace flight
