// Planted for the include-direction test: a store file reaching up in each way an include can
// be written, between includes it may make.
#include "store/waypoint_store.h"
#include "nav/nav_math.h"
#include "../cdu/keypad.h"
#include <panel/face_table.h>
#  include "module/linkage.h"
#include <vector>
#include "../state/ins_state.h"
#include <host/elements.h>
