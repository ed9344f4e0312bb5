// Where fgbridge cannot start FlightGear (Windows): `fgbridge launch` says so.
#include "panelhost/flightgear/fgbridge_launch.h"

#include <iostream>

namespace flightgear {

const char* const kLaunchUsage = "";

int LaunchBeside(const std::vector<std::string_view>&) {
    std::cerr << "fgbridge launch: this fgbridge cannot start FlightGear\n";
    return 2;
}

}  // namespace flightgear
