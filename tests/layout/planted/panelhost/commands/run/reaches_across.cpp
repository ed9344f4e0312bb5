// Planted for the include-direction test: a part of a room reaching into another part, and into
// a room its room may include but it may not, between includes it may make.
#include "panelhost/commands/command_line.h"
#include "panelhost/scenario/scenario_runner.h"
#include "panelhost/modulehost/beside_program.h"
#include "panelhost/flight/route.h"
#include "../fly/fly_options.h"
