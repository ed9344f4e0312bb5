// Planted for the include-direction test: a relative include that climbs out of a subfolder
// into a folder above the store.
#include "../../cdu/keypad.h"
#include "../waypoint_file.h"
