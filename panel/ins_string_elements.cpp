// The seven string elements of the display unit (E28 to E34): the two ten-character displays,
// the waypoint number and the four hemisphere flags. Each is drawn on one line, centred in its
// box, in orange on black; the host hands its callback a buffer of max_length + 1 bytes.
#include <cstdint>

#include "cdu/display_text.h"
#include "panel/ins_elements.h"

namespace {

constexpr std::uint32_t STRING_IMAGE = IMAGE_ERASE | IMAGE_BRIGHT;                  // 0x00000006
constexpr std::uint32_t ORANGE = 0x000A51E4;                        // red 228, green 81, blue 10
constexpr std::uint32_t BLACK = 0x00000000;
constexpr std::int32_t FONT_WEIGHT = 500;
constexpr std::uint32_t DEFAULT_CHARSET = 1;
constexpr std::uint32_t CENTRED_LINE = TEXT_CENTER | TEXT_VCENTER | TEXT_SINGLE_LINE;   // 0x25

}  // namespace

ElementHeader* const right_display_children[] = {&left_display.header, nullptr};
constinit StringElement right_display = {
    .header = {.kind = ELEMENT_STRING,
               .name = "right_display",
               .resource_id = NO_RESOURCE,
               .position = {.x = 182, .y = 12},
               .size = {.width = 140, .height = 36},
               .image_flags = STRING_IMAGE,
               .children = right_display_children},
    .font_name = "Quartz",
    .max_length = 10,
    .text_colour = ORANGE,
    .background_colour = BLACK,
    .highlight_colour = BLACK,
    .font_weight = FONT_WEIGHT,
    .char_set = DEFAULT_CHARSET,
    .text_format = CENTRED_LINE,
    .callback = RightDisplayText,
};

ElementHeader* const left_display_children[] = {&wpt_number_display.header, nullptr};
constinit StringElement left_display = {
    .header = {.kind = ELEMENT_STRING,
               .name = "left_display",
               .resource_id = NO_RESOURCE,
               .position = {.x = 27, .y = 12},
               .size = {.width = 140, .height = 36},
               .image_flags = STRING_IMAGE,
               .children = left_display_children},
    .font_name = "Quartz",
    .max_length = 10,
    .text_colour = ORANGE,
    .background_colour = BLACK,
    .highlight_colour = BLACK,
    .font_weight = FONT_WEIGHT,
    .char_set = DEFAULT_CHARSET,
    .text_format = CENTRED_LINE,
    .callback = LeftDisplayText,
};

ElementHeader* const wpt_number_display_children[] = {&east_flag.header, nullptr};
constinit StringElement wpt_number_display = {
    .header = {.kind = ELEMENT_STRING,
               .name = "wpt_number_display",
               .resource_id = NO_RESOURCE,
               .position = {.x = 138, .y = 118},
               .size = {.width = 26, .height = 36},
               .image_flags = STRING_IMAGE,
               .children = wpt_number_display_children},
    .font_name = "Quartz",
    .max_length = 2,
    .text_colour = ORANGE,
    .background_colour = BLACK,
    .highlight_colour = BLACK,
    .font_weight = FONT_WEIGHT,
    .char_set = DEFAULT_CHARSET,
    .text_format = CENTRED_LINE,
    .callback = WptNumberText,
};

ElementHeader* const east_flag_children[] = {&west_flag.header, nullptr};
constinit StringElement east_flag = {
    .header = {.kind = ELEMENT_STRING,
               .name = "east_flag",
               .resource_id = NO_RESOURCE,
               .position = {.x = 309, .y = 29},
               .size = {.width = 12, .height = 14},
               .image_flags = STRING_IMAGE,
               .children = east_flag_children},
    .font_name = "Arial",
    .max_length = 1,
    .text_colour = ORANGE,
    .background_colour = BLACK,
    .highlight_colour = BLACK,
    .font_weight = FONT_WEIGHT,
    .char_set = DEFAULT_CHARSET,
    .text_format = CENTRED_LINE,
    .callback = EastFlagText,
};

ElementHeader* const west_flag_children[] = {&south_flag.header, nullptr};
constinit StringElement west_flag = {
    .header = {.kind = ELEMENT_STRING,
               .name = "west_flag",
               .resource_id = NO_RESOURCE,
               .position = {.x = 309, .y = 17},
               .size = {.width = 12, .height = 14},
               .image_flags = STRING_IMAGE,
               .children = west_flag_children},
    .font_name = "Arial",
    .max_length = 1,
    .text_colour = ORANGE,
    .background_colour = BLACK,
    .highlight_colour = BLACK,
    .font_weight = FONT_WEIGHT,
    .char_set = DEFAULT_CHARSET,
    .text_format = CENTRED_LINE,
    .callback = WestFlagText,
};

ElementHeader* const south_flag_children[] = {&north_flag.header, nullptr};
constinit StringElement south_flag = {
    .header = {.kind = ELEMENT_STRING,
               .name = "south_flag",
               .resource_id = NO_RESOURCE,
               .position = {.x = 154, .y = 29},
               .size = {.width = 12, .height = 14},
               .image_flags = STRING_IMAGE,
               .children = south_flag_children},
    .font_name = "Arial",
    .max_length = 1,
    .text_colour = ORANGE,
    .background_colour = BLACK,
    .highlight_colour = BLACK,
    .font_weight = FONT_WEIGHT,
    .char_set = DEFAULT_CHARSET,
    .text_format = CENTRED_LINE,
    .callback = SouthFlagText,
};

constinit StringElement north_flag = {
    .header = {.kind = ELEMENT_STRING,
               .name = "north_flag",
               .resource_id = NO_RESOURCE,
               .position = {.x = 154, .y = 17},
               .size = {.width = 12, .height = 14},
               .image_flags = STRING_IMAGE,
               .children = nullptr},
    .font_name = "Arial",
    .max_length = 1,
    .text_colour = ORANGE,
    .background_colour = BLACK,
    .highlight_colour = BLACK,
    .font_weight = FONT_WEIGHT,
    .char_set = DEFAULT_CHARSET,
    .text_format = CENTRED_LINE,
    .callback = NorthFlagText,
};
