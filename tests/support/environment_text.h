// An environment variable's text, empty when it is not set.
#pragma once

#include <cstdlib>
#include <string>

inline std::string EnvironmentText(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}
