// `panelhost window` in a panelhost built without it (PANELHOST_WINDOW=OFF, or without SDL2,
// Cairo, the pictures or `fly`): says so.
#include <iostream>

#include "panelhost/commands/command_line.h"

int WindowCommandMain(const std::vector<std::string>&) {
    std::cerr << "panelhost window: unavailable: this panelhost was built without the window "
                 "(SDL2 and Cairo)\n";
    return 2;
}
