// Planted for the include-direction test: a room's own file reaching into one of its parts,
// beside rooms below it that it may include.
#include "panelhost/commands/command_line.h"
#include "panelhost/flight/route.h"
#include "panelhost/map/draw_map.h"
#include "panelhost/commands/window/window_options.h"
