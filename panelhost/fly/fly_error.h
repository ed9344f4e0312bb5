// The one error type of the fly command: a message ready to print, already naming the file and
// line or the option at fault. The command reports it and exits with status 2.
#pragma once

#include <stdexcept>
#include <string>

namespace fly {

class FlyError : public std::runtime_error {
public:
    explicit FlyError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace fly
