// `panelhost plan` in a panelhost built without plans (PANELHOST_FLY=OFF, or without
// GeographicLib): says so.
#include <iostream>

#include "panelhost/commands/command_line.h"

int PlanCommandMain(const std::vector<std::string>&) {
    std::cerr << "panelhost plan: unavailable: this panelhost was built without flight plans "
                 "(PANELHOST_FLY=OFF or no GeographicLib)\n";
    return 2;
}
