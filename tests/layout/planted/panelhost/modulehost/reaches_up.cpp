// Planted for the include-direction test: the lowest room reaching rooms above it and a folder
// of panelhost/ in no room, in each way an include can be written, between includes it may make.
#include "panelhost/modulehost/panel_host.h"
#include "panelhost/drawing/picture.h"
#include "../scenario/scenario_runner.h"
#include <panelhost/commands/command_line.h>
#include "host/elements.h"
#include "panelhost/attic/old_painter.h"
