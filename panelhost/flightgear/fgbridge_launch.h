// `fgbridge launch`: a program run beside a headless FlightGear of its own, which is ended when the
// program ends; for the tests that fly FlightGear.
#pragma once

#include <string_view>
#include <vector>

namespace flightgear {

// The words after "launch". Returns the program's exit status; 77 (a test's "skipped") when
// FlightGear or what it needs is not installed; 2 for a command line it cannot read or a
// FlightGear that does not fly.
int LaunchBeside(const std::vector<std::string_view>& args);

extern const char* const kLaunchUsage;

}  // namespace flightgear
