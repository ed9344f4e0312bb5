// The element and mouse areas of INS_UPDATE. Its bitmap is all pure black and the element is
// hidden, so the gauge draws nothing; it takes no clicks.
#include "panel/update_gauge.h"

constinit StaticImageElement update_marker = {
    .header = {.kind = ELEMENT_STATIC_IMAGE,
               .name = "update_marker",
               .resource_id = 4180,
               .position = {.x = 0, .y = 0},
               .size = {.width = 10, .height = 10},
               .image_flags = IMAGE_HIDDEN | IMAGE_ERASE | IMAGE_TRANSPARENT,  // 0x40000003
               .children = nullptr},
};

constinit ElementHeader* update_element_list = &update_marker.header;

constinit MouseArea update_mouse_areas[] = {
    {.kind = MOUSE_AREA_PARENT, .box = {.x = 0, .y = 0, .width = 0, .height = 0}, .cursor = -1},
    {.kind = MOUSE_AREA_END_PARENT},
    {.kind = MOUSE_AREA_END_LIST},
};
