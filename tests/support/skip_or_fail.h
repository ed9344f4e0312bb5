// For a test that cannot make the condition it needs (a memory file system of its own, an
// immutable file, a locale with a decimal comma). On a developer's own machine it is skipped
// with the reason. In CI (the environment variable CI set to anything but "", "0" or "false")
// a skip would pass a run in which the check never happened, so the test fails there instead.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

inline bool RunningInCi() {
    const char* ci = std::getenv("CI");
    if (ci == nullptr) return false;
    const std::string_view value = ci;
    return !value.empty() && value != "0" && value != "false";
}

// Ends the calling test function: a skip on a developer's machine, a failure in CI.
#define SKIP_OR_FAIL_IN_CI(reason)                                                         \
    do {                                                                                   \
        if (RunningInCi()) {                                                               \
            FAIL() << (reason) << " (in CI a test that cannot run fails the run)";         \
        } else {                                                                           \
            GTEST_SKIP() << (reason);                                                      \
        }                                                                                  \
    } while (0)
