// `panelhost fly` in a panelhost built without it (PANELHOST_FLY=OFF, or no GeographicLib for
// panelhost/geo, the geodesy the flight is measured with): says so.
#include <iostream>

#include "panelhost/commands/command_line.h"

int FlyCommandMain(const std::vector<std::string>&) {
    std::cerr << "panelhost fly: unavailable: this panelhost was built without GeographicLib\n";
    return 2;
}
