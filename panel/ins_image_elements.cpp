// The face and the images the display unit shows and hides at run time (E0 to E27). Their
// sizes are those of their bitmaps; the knob images lie on top of one another, as do the two
// switch images. Every field not named is zero: no source variable, no callback, scale 0.
#include <cstdint>

#include "panel/ins_elements.h"

namespace {

constexpr std::uint32_t FACE_IMAGE = IMAGE_ERASE | IMAGE_TRANSPARENT;              // 0x00000003
constexpr std::uint32_t HIDDEN_IMAGE = IMAGE_HIDDEN | IMAGE_ERASE | IMAGE_TRANSPARENT;  // 0x40000003
constexpr std::uint32_t HIDDEN_LIT_IMAGE = HIDDEN_IMAGE | IMAGE_BRIGHT;           // 0x40000007

}  // namespace

constinit ElementHeader* ins_element_list = &face.header;

ElementHeader* const face_children[] = {&hold_lamp.header, nullptr};
constinit StaticImageElement face = {
    .header = {.kind = ELEMENT_STATIC_IMAGE,
               .name = "face",
               .resource_id = 4096,
               .position = {.x = 0, .y = 0},
               .size = {.width = 350, .height = 320},
               .image_flags = FACE_IMAGE,
               .children = face_children},
};

ElementHeader* const hold_lamp_children[] = {&bat_lamp.header, nullptr};
constinit IconElement hold_lamp = {
    .header = {.kind = ELEMENT_ICON,
               .name = "hold_lamp",
               .resource_id = 4099,
               .position = {.x = 51, .y = 118},
               .size = {.width = 23, .height = 23},
               .image_flags = HIDDEN_LIT_IMAGE,
               .children = hold_lamp_children},
    .icon_count = 1,
};

ElementHeader* const bat_lamp_children[] = {&alert_lamp.header, nullptr};
constinit IconElement bat_lamp = {
    .header = {.kind = ELEMENT_ICON,
               .name = "bat_lamp",
               .resource_id = 4102,
               .position = {.x = 237, .y = 61},
               .size = {.width = 38, .height = 38},
               .image_flags = HIDDEN_LIT_IMAGE,
               .children = bat_lamp_children},
    .icon_count = 1,
};

ElementHeader* const alert_lamp_children[] = {&hold_down.header, nullptr};
constinit IconElement alert_lamp = {
    .header = {.kind = ELEMENT_ICON,
               .name = "alert_lamp",
               .resource_id = 4105,
               .position = {.x = 284, .y = 61},
               .size = {.width = 38, .height = 38},
               .image_flags = HIDDEN_LIT_IMAGE,
               .children = alert_lamp_children},
    .icon_count = 1,
};

ElementHeader* const hold_down_children[] = {&set_down.header, nullptr};
constinit IconElement hold_down = {
    .header = {.kind = ELEMENT_ICON,
               .name = "hold_down",
               .resource_id = 4108,
               .position = {.x = 25, .y = 60},
               .size = {.width = 40, .height = 40},
               .image_flags = HIDDEN_IMAGE,
               .children = hold_down_children},
    .icon_count = 1,
};

ElementHeader* const set_down_children[] = {&set_lamp.header, nullptr};
constinit IconElement set_down = {
    .header = {.kind = ELEMENT_ICON,
               .name = "set_down",
               .resource_id = 4111,
               .position = {.x = 72, .y = 60},
               .size = {.width = 38, .height = 38},
               .image_flags = HIDDEN_IMAGE,
               .children = set_down_children},
    .icon_count = 1,
};

ElementHeader* const set_lamp_children[] = {&insert_down.header, nullptr};
constinit IconElement set_lamp = {
    .header = {.kind = ELEMENT_ICON,
               .name = "set_lamp",
               .resource_id = 4114,
               .position = {.x = 72, .y = 61},
               .size = {.width = 38, .height = 38},
               .image_flags = HIDDEN_LIT_IMAGE,
               .children = set_lamp_children},
    .icon_count = 1,
};

ElementHeader* const insert_down_children[] = {&last_wpt_down.header, nullptr};
constinit IconElement insert_down = {
    .header = {.kind = ELEMENT_ICON,
               .name = "insert_down",
               .resource_id = 4117,
               .position = {.x = 121, .y = 60},
               .size = {.width = 59, .height = 40},
               .image_flags = HIDDEN_IMAGE,
               .children = insert_down_children},
    .icon_count = 1,
};

ElementHeader* const last_wpt_down_children[] = {&last_wpt_lamp.header, nullptr};
constinit IconElement last_wpt_down = {
    .header = {.kind = ELEMENT_ICON,
               .name = "last_wpt_down",
               .resource_id = 4120,
               .position = {.x = 190, .y = 60},
               .size = {.width = 38, .height = 38},
               .image_flags = HIDDEN_IMAGE,
               .children = last_wpt_down_children},
    .icon_count = 1,
};

ElementHeader* const last_wpt_lamp_children[] = {&wpt_inc_down.header, nullptr};
constinit IconElement last_wpt_lamp = {
    .header = {.kind = ELEMENT_ICON,
               .name = "last_wpt_lamp",
               .resource_id = 4123,
               .position = {.x = 190, .y = 61},
               .size = {.width = 38, .height = 38},
               .image_flags = HIDDEN_LIT_IMAGE,
               .children = last_wpt_lamp_children},
    .icon_count = 1,
};

ElementHeader* const wpt_inc_down_children[] = {&clear_down.header, nullptr};
constinit IconElement wpt_inc_down = {
    .header = {.kind = ELEMENT_ICON,
               .name = "wpt_inc_down",
               .resource_id = 4126,
               .position = {.x = 140, .y = 165},
               .size = {.width = 40, .height = 40},
               .image_flags = HIDDEN_IMAGE,
               .children = wpt_inc_down_children},
    .icon_count = 1,
};

ElementHeader* const clear_down_children[] = {&key0_down.header, nullptr};
constinit IconElement clear_down = {
    .header = {.kind = ELEMENT_ICON,
               .name = "clear_down",
               .resource_id = 4129,
               .position = {.x = 264, .y = 256},
               .size = {.width = 59, .height = 40},
               .image_flags = HIDDEN_IMAGE,
               .children = clear_down_children},
    .icon_count = 1,
};

ElementHeader* const key0_down_children[] = {&key1_down.header, nullptr};
constinit IconElement key0_down = {
    .header = {.kind = ELEMENT_ICON,
               .name = "key0_down",
               .resource_id = 4132,
               .position = {.x = 190, .y = 256},
               .size = {.width = 40, .height = 40},
               .image_flags = HIDDEN_IMAGE,
               .children = key0_down_children},
    .icon_count = 1,
};

ElementHeader* const key1_down_children[] = {&key2_down.header, nullptr};
constinit IconElement key1_down = {
    .header = {.kind = ELEMENT_ICON,
               .name = "key1_down",
               .resource_id = 4135,
               .position = {.x = 190, .y = 115},
               .size = {.width = 40, .height = 40},
               .image_flags = HIDDEN_IMAGE,
               .children = key1_down_children},
    .icon_count = 1,
};

ElementHeader* const key2_down_children[] = {&key3_down.header, nullptr};
constinit IconElement key2_down = {
    .header = {.kind = ELEMENT_ICON,
               .name = "key2_down",
               .resource_id = 4138,
               .position = {.x = 237, .y = 115},
               .size = {.width = 40, .height = 40},
               .image_flags = HIDDEN_IMAGE,
               .children = key2_down_children},
    .icon_count = 1,
};

ElementHeader* const key3_down_children[] = {&key4_down.header, nullptr};
constinit IconElement key3_down = {
    .header = {.kind = ELEMENT_ICON,
               .name = "key3_down",
               .resource_id = 4141,
               .position = {.x = 284, .y = 115},
               .size = {.width = 40, .height = 40},
               .image_flags = HIDDEN_IMAGE,
               .children = key3_down_children},
    .icon_count = 1,
};

ElementHeader* const key4_down_children[] = {&key5_down.header, nullptr};
constinit IconElement key4_down = {
    .header = {.kind = ELEMENT_ICON,
               .name = "key4_down",
               .resource_id = 4144,
               .position = {.x = 190, .y = 162},
               .size = {.width = 40, .height = 40},
               .image_flags = HIDDEN_IMAGE,
               .children = key4_down_children},
    .icon_count = 1,
};

ElementHeader* const key5_down_children[] = {&key6_down.header, nullptr};
constinit IconElement key5_down = {
    .header = {.kind = ELEMENT_ICON,
               .name = "key5_down",
               .resource_id = 4147,
               .position = {.x = 237, .y = 162},
               .size = {.width = 40, .height = 40},
               .image_flags = HIDDEN_IMAGE,
               .children = key5_down_children},
    .icon_count = 1,
};

ElementHeader* const key6_down_children[] = {&key7_down.header, nullptr};
constinit IconElement key6_down = {
    .header = {.kind = ELEMENT_ICON,
               .name = "key6_down",
               .resource_id = 4150,
               .position = {.x = 284, .y = 162},
               .size = {.width = 40, .height = 40},
               .image_flags = HIDDEN_IMAGE,
               .children = key6_down_children},
    .icon_count = 1,
};

ElementHeader* const key7_down_children[] = {&key8_down.header, nullptr};
constinit IconElement key7_down = {
    .header = {.kind = ELEMENT_ICON,
               .name = "key7_down",
               .resource_id = 4153,
               .position = {.x = 190, .y = 209},
               .size = {.width = 40, .height = 40},
               .image_flags = HIDDEN_IMAGE,
               .children = key7_down_children},
    .icon_count = 1,
};

ElementHeader* const key8_down_children[] = {&key9_down.header, nullptr};
constinit IconElement key8_down = {
    .header = {.kind = ELEMENT_ICON,
               .name = "key8_down",
               .resource_id = 4156,
               .position = {.x = 237, .y = 209},
               .size = {.width = 40, .height = 40},
               .image_flags = HIDDEN_IMAGE,
               .children = key8_down_children},
    .icon_count = 1,
};

ElementHeader* const key9_down_children[] = {&knob_wpt.header, nullptr};
constinit IconElement key9_down = {
    .header = {.kind = ELEMENT_ICON,
               .name = "key9_down",
               .resource_id = 4159,
               .position = {.x = 284, .y = 209},
               .size = {.width = 40, .height = 40},
               .image_flags = HIDDEN_IMAGE,
               .children = key9_down_children},
    .icon_count = 1,
};

ElementHeader* const knob_wpt_children[] = {&knob_pos.header, nullptr};
constinit IconElement knob_wpt = {
    .header = {.kind = ELEMENT_ICON,
               .name = "knob_wpt",
               .resource_id = 4162,
               .position = {.x = 21, .y = 158},
               .size = {.width = 93, .height = 93},
               .image_flags = HIDDEN_IMAGE,
               .children = knob_wpt_children},
    .icon_count = 4,
};

ElementHeader* const knob_pos_children[] = {&knob_hdg_time.header, nullptr};
constinit IconElement knob_pos = {
    .header = {.kind = ELEMENT_ICON,
               .name = "knob_pos",
               .resource_id = 4165,
               .position = {.x = 21, .y = 158},
               .size = {.width = 93, .height = 93},
               .image_flags = HIDDEN_IMAGE,
               .children = knob_pos_children},
    .icon_count = 4,
};

ElementHeader* const knob_hdg_time_children[] = {&knob_dis_gs.header, nullptr};
constinit IconElement knob_hdg_time = {
    .header = {.kind = ELEMENT_ICON,
               .name = "knob_hdg_time",
               .resource_id = 4168,
               .position = {.x = 21, .y = 158},
               .size = {.width = 93, .height = 93},
               .image_flags = HIDDEN_IMAGE,
               .children = knob_hdg_time_children},
    .icon_count = 4,
};

ElementHeader* const knob_dis_gs_children[] = {&auto_knob.header, nullptr};
constinit IconElement knob_dis_gs = {
    .header = {.kind = ELEMENT_ICON,
               .name = "knob_dis_gs",
               .resource_id = 4171,
               .position = {.x = 21, .y = 158},
               .size = {.width = 93, .height = 93},
               .image_flags = HIDDEN_IMAGE,
               .children = knob_dis_gs_children},
    .icon_count = 4,
};

ElementHeader* const auto_knob_children[] = {&man_knob.header, nullptr};
constinit IconElement auto_knob = {
    .header = {.kind = ELEMENT_ICON,
               .name = "auto_knob",
               .resource_id = 4174,
               .position = {.x = 92, .y = 273},
               .size = {.width = 49, .height = 41},
               .image_flags = HIDDEN_IMAGE,
               .children = auto_knob_children},
    .icon_count = 2,
};

ElementHeader* const man_knob_children[] = {&right_display.header, nullptr};
constinit IconElement man_knob = {
    .header = {.kind = ELEMENT_ICON,
               .name = "man_knob",
               .resource_id = 4177,
               .position = {.x = 92, .y = 273},
               .size = {.width = 49, .height = 41},
               .image_flags = HIDDEN_IMAGE,
               .children = man_knob_children},
    .icon_count = 2,
};
