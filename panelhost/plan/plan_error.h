// The error of a plan that cannot be read or put where the unit reads it. The message is ready
// to print and names the file, and the line where there is one.
#pragma once

#include <stdexcept>
#include <string>

namespace plan {

class PlanError : public std::runtime_error {
public:
    explicit PlanError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace plan
