// The element and mouse areas of INS_UPDATE. Its bitmap is all pure black and the element is
// hidden, so the gauge draws nothing; it takes no clicks.
#include "panel/update_gauge.h"

#include "panel/face_records.h"

constinit StaticImageElement update_marker = {.header = FaceHeader(UPDATE_MARKER, nullptr)};

constinit ElementHeader* update_element_list = &update_marker.header;

constinit MouseArea update_mouse_areas[] = {
    {.kind = MOUSE_AREA_PARENT, .box = {.x = 0, .y = 0, .width = 0, .height = 0}, .cursor = -1},
    {.kind = MOUSE_AREA_END_PARENT},
    {.kind = MOUSE_AREA_END_LIST},
};
