// Where the display gauge INS can be clicked: a parent area, the 23 areas of its keys, selector
// legends, switch legends and the plan-import screw, then the end-of-parent and end-of-list
// entries.
#pragma once

#include "host/elements.h"

inline constexpr int INS_MOUSE_AREA_COUNT = 23;             // child areas between the markers

extern MouseArea ins_mouse_areas[1 + INS_MOUSE_AREA_COUNT + 2];
