// Where the display gauge INS can be clicked: a parent area, one child area per row of the face
// table's mouse areas (keys, selector legends, switch legends, the plan-import screw), then the
// end-of-parent and end-of-list entries.
#pragma once

#include <array>

#include "host/elements.h"
#include "panel/face_lookup.h"

// Child areas between the parent and the markers.
inline constexpr int INS_MOUSE_AREA_COUNT = FACE_MOUSE_AREA_COUNT;

extern std::array<MouseArea, 1 + INS_MOUSE_AREA_COUNT + 2> ins_mouse_areas;
