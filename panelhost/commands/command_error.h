// The error of a command that flies the unit: an option or a usage it refuses, a flight it
// cannot fly, a file it cannot write. The message is ready to print after the command's name
// and already names the option or the file at fault.
#pragma once

#include <stdexcept>
#include <string>

namespace commands {

class CommandError : public std::runtime_error {
public:
    explicit CommandError(const std::string& message, int exit_code = 2)
        : std::runtime_error(message), exit_code_(exit_code) {}

    // The process's exit status when the command ends on this error.
    int exit_code() const { return exit_code_; }

private:
    int exit_code_;
};

}  // namespace commands
