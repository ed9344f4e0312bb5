// What the invisible computation gauge INS_UPDATE hands the host: one element that is never
// shown and a mouse-area list without a clickable area.
#pragma once

#include "host/elements.h"

// The word the INS_UPDATE gauge header's element list points to: the address of update_marker.
extern ElementHeader* update_element_list;

extern StaticImageElement update_marker;

// A parent area with no operation, then the end-of-parent and end-of-list entries.
extern MouseArea update_mouse_areas[3];
