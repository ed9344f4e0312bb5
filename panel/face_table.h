// The display unit's face, written once: the element chain of the gauge INS, its mouse areas,
// and the single element of INS_UPDATE, with the finders that look a row up by name. Data and
// constant functions only: the module builds its element and mouse-area records from these
// rows; the stand-in host, the resource generator, its preview, the guides' picture tools and
// pecheck read them without linking the unit.
//
// Coordinates are pixels in the gauge's frame: x to the right, y downward, origin at the
// top-left corner of the face. A position is an element's top-left corner; a box is x, y,
// width, height.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

#include "host/elements.h"

// One element of a gauge's chain. Fields a kind does not use stay at their defaults.
struct FaceElement {
    int index;                          // Ek: first-child steps from the root; the row's place
    const char* name;                   // layout name, e.g. "hold_lamp"
    ElementKind kind;
    std::uint32_t bitmap;               // resource id; NO_RESOURCE for a string
    PixelPoint position;
    PixelSize size;                     // the bitmap's size, or a string's box
    std::uint32_t image_flags;          // IMAGE_* bits at load
    std::uint32_t icon_count = 0;       // icons: images the host may select among
    const char* font = nullptr;         // strings: font the host looks up by name
    std::uint32_t max_length = 0;       // strings: longest text, without the terminating NUL
};

// Image flags at load: the face shown; the other images hidden, the lit ones drawn bright;
// the strings shown and bright.
inline constexpr std::uint32_t FACE_SHOWN = IMAGE_ERASE | IMAGE_TRANSPARENT;        // 0x00000003
inline constexpr std::uint32_t FACE_HIDDEN = IMAGE_HIDDEN | FACE_SHOWN;             // 0x40000003
inline constexpr std::uint32_t FACE_HIDDEN_LIT = FACE_HIDDEN | IMAGE_BRIGHT;        // 0x40000007
inline constexpr std::uint32_t FACE_TEXT = IMAGE_ERASE | IMAGE_BRIGHT;              // 0x00000006

// The chain of INS, root first. The knob images lie on top of one another, as do the two
// switch images; the SET and LAST WPT keys each have a pressed image at y 60 and a lit one at
// y 61. The N and S flag boxes sit inside the right end of the left display box, W and E
// inside the right display box.
inline constexpr FaceElement FACE_ELEMENTS[] = {
    {.index = 0, .name = "face", .kind = ELEMENT_STATIC_IMAGE, .bitmap = 4096,
     .position = {0, 0}, .size = {350, 320}, .image_flags = FACE_SHOWN},
    {.index = 1, .name = "hold_lamp", .kind = ELEMENT_ICON, .bitmap = 4099,
     .position = {51, 118}, .size = {23, 23}, .image_flags = FACE_HIDDEN_LIT, .icon_count = 1},
    {.index = 2, .name = "bat_lamp", .kind = ELEMENT_ICON, .bitmap = 4102,
     .position = {237, 61}, .size = {38, 38}, .image_flags = FACE_HIDDEN_LIT, .icon_count = 1},
    {.index = 3, .name = "alert_lamp", .kind = ELEMENT_ICON, .bitmap = 4105,
     .position = {284, 61}, .size = {38, 38}, .image_flags = FACE_HIDDEN_LIT, .icon_count = 1},
    {.index = 4, .name = "hold_down", .kind = ELEMENT_ICON, .bitmap = 4108,
     .position = {25, 60}, .size = {40, 40}, .image_flags = FACE_HIDDEN, .icon_count = 1},
    {.index = 5, .name = "set_down", .kind = ELEMENT_ICON, .bitmap = 4111,
     .position = {72, 60}, .size = {38, 38}, .image_flags = FACE_HIDDEN, .icon_count = 1},
    {.index = 6, .name = "set_lamp", .kind = ELEMENT_ICON, .bitmap = 4114,
     .position = {72, 61}, .size = {38, 38}, .image_flags = FACE_HIDDEN_LIT, .icon_count = 1},
    {.index = 7, .name = "insert_down", .kind = ELEMENT_ICON, .bitmap = 4117,
     .position = {121, 60}, .size = {59, 40}, .image_flags = FACE_HIDDEN, .icon_count = 1},
    {.index = 8, .name = "last_wpt_down", .kind = ELEMENT_ICON, .bitmap = 4120,
     .position = {190, 60}, .size = {38, 38}, .image_flags = FACE_HIDDEN, .icon_count = 1},
    {.index = 9, .name = "last_wpt_lamp", .kind = ELEMENT_ICON, .bitmap = 4123,
     .position = {190, 61}, .size = {38, 38}, .image_flags = FACE_HIDDEN_LIT, .icon_count = 1},
    {.index = 10, .name = "wpt_inc_down", .kind = ELEMENT_ICON, .bitmap = 4126,
     .position = {140, 165}, .size = {40, 40}, .image_flags = FACE_HIDDEN, .icon_count = 1},
    {.index = 11, .name = "clear_down", .kind = ELEMENT_ICON, .bitmap = 4129,
     .position = {264, 256}, .size = {59, 40}, .image_flags = FACE_HIDDEN, .icon_count = 1},
    {.index = 12, .name = "key0_down", .kind = ELEMENT_ICON, .bitmap = 4132,
     .position = {190, 256}, .size = {40, 40}, .image_flags = FACE_HIDDEN, .icon_count = 1},
    {.index = 13, .name = "key1_down", .kind = ELEMENT_ICON, .bitmap = 4135,
     .position = {190, 115}, .size = {40, 40}, .image_flags = FACE_HIDDEN, .icon_count = 1},
    {.index = 14, .name = "key2_down", .kind = ELEMENT_ICON, .bitmap = 4138,
     .position = {237, 115}, .size = {40, 40}, .image_flags = FACE_HIDDEN, .icon_count = 1},
    {.index = 15, .name = "key3_down", .kind = ELEMENT_ICON, .bitmap = 4141,
     .position = {284, 115}, .size = {40, 40}, .image_flags = FACE_HIDDEN, .icon_count = 1},
    {.index = 16, .name = "key4_down", .kind = ELEMENT_ICON, .bitmap = 4144,
     .position = {190, 162}, .size = {40, 40}, .image_flags = FACE_HIDDEN, .icon_count = 1},
    {.index = 17, .name = "key5_down", .kind = ELEMENT_ICON, .bitmap = 4147,
     .position = {237, 162}, .size = {40, 40}, .image_flags = FACE_HIDDEN, .icon_count = 1},
    {.index = 18, .name = "key6_down", .kind = ELEMENT_ICON, .bitmap = 4150,
     .position = {284, 162}, .size = {40, 40}, .image_flags = FACE_HIDDEN, .icon_count = 1},
    {.index = 19, .name = "key7_down", .kind = ELEMENT_ICON, .bitmap = 4153,
     .position = {190, 209}, .size = {40, 40}, .image_flags = FACE_HIDDEN, .icon_count = 1},
    {.index = 20, .name = "key8_down", .kind = ELEMENT_ICON, .bitmap = 4156,
     .position = {237, 209}, .size = {40, 40}, .image_flags = FACE_HIDDEN, .icon_count = 1},
    {.index = 21, .name = "key9_down", .kind = ELEMENT_ICON, .bitmap = 4159,
     .position = {284, 209}, .size = {40, 40}, .image_flags = FACE_HIDDEN, .icon_count = 1},
    {.index = 22, .name = "knob_wpt", .kind = ELEMENT_ICON, .bitmap = 4162,
     .position = {21, 158}, .size = {93, 93}, .image_flags = FACE_HIDDEN, .icon_count = 4},
    {.index = 23, .name = "knob_pos", .kind = ELEMENT_ICON, .bitmap = 4165,
     .position = {21, 158}, .size = {93, 93}, .image_flags = FACE_HIDDEN, .icon_count = 4},
    {.index = 24, .name = "knob_hdg_time", .kind = ELEMENT_ICON, .bitmap = 4168,
     .position = {21, 158}, .size = {93, 93}, .image_flags = FACE_HIDDEN, .icon_count = 4},
    {.index = 25, .name = "knob_dis_gs", .kind = ELEMENT_ICON, .bitmap = 4171,
     .position = {21, 158}, .size = {93, 93}, .image_flags = FACE_HIDDEN, .icon_count = 4},
    {.index = 26, .name = "auto_knob", .kind = ELEMENT_ICON, .bitmap = 4174,
     .position = {92, 273}, .size = {49, 41}, .image_flags = FACE_HIDDEN, .icon_count = 2},
    {.index = 27, .name = "man_knob", .kind = ELEMENT_ICON, .bitmap = 4177,
     .position = {92, 273}, .size = {49, 41}, .image_flags = FACE_HIDDEN, .icon_count = 2},
    {.index = 28, .name = "right_display", .kind = ELEMENT_STRING, .bitmap = NO_RESOURCE,
     .position = {182, 12}, .size = {140, 36}, .image_flags = FACE_TEXT, .font = "Quartz",
     .max_length = 10},
    {.index = 29, .name = "left_display", .kind = ELEMENT_STRING, .bitmap = NO_RESOURCE,
     .position = {27, 12}, .size = {140, 36}, .image_flags = FACE_TEXT, .font = "Quartz",
     .max_length = 10},
    {.index = 30, .name = "wpt_number_display", .kind = ELEMENT_STRING, .bitmap = NO_RESOURCE,
     .position = {138, 118}, .size = {26, 36}, .image_flags = FACE_TEXT, .font = "Quartz",
     .max_length = 2},
    {.index = 31, .name = "east_flag", .kind = ELEMENT_STRING, .bitmap = NO_RESOURCE,
     .position = {309, 29}, .size = {12, 14}, .image_flags = FACE_TEXT, .font = "Arial",
     .max_length = 1},
    {.index = 32, .name = "west_flag", .kind = ELEMENT_STRING, .bitmap = NO_RESOURCE,
     .position = {309, 17}, .size = {12, 14}, .image_flags = FACE_TEXT, .font = "Arial",
     .max_length = 1},
    {.index = 33, .name = "south_flag", .kind = ELEMENT_STRING, .bitmap = NO_RESOURCE,
     .position = {154, 29}, .size = {12, 14}, .image_flags = FACE_TEXT, .font = "Arial",
     .max_length = 1},
    {.index = 34, .name = "north_flag", .kind = ELEMENT_STRING, .bitmap = NO_RESOURCE,
     .position = {154, 17}, .size = {12, 14}, .image_flags = FACE_TEXT, .font = "Arial",
     .max_length = 1},
};

// How every string of the face is drawn: orange on black, one line centred in its box.
struct FaceTextStyle {
    std::uint32_t text_colour;          // COLORREF 0x00BBGGRR
    std::uint32_t background_colour;
    std::uint32_t highlight_colour;
    std::int32_t font_weight;           // Windows font weight
    std::uint32_t char_set;             // Windows character set
    std::uint32_t text_format;          // DrawText flags
};

inline constexpr FaceTextStyle FACE_TEXT_STYLE = {
    .text_colour = 0x000A51E4,          // red 228, green 81, blue 10
    .background_colour = 0x00000000,
    .highlight_colour = 0x00000000,
    .font_weight = 500,
    .char_set = 1,                      // DEFAULT_CHARSET
    .text_format = TEXT_CENTER | TEXT_VCENTER | TEXT_SINGLE_LINE,   // 0x25
};

// One clickable area of INS, in the order of the gauge's mouse-area list.
struct FaceMouseArea {
    const char* control;                // the stand-in host's name for it, e.g. "HOLD", "0"
    PixelBox box;
    std::uint32_t mouse_flags;          // MOUSE_* bits
    const char* pressed_image = nullptr;    // a key's pressed image, by layout name
};

// A key's area encloses its pressed image with a margin of 2 pixels on the left and 1 at the
// top. The lamps have no area; the selector is worked by clicking its four legends, the
// AUTO/MAN switch by clicking its two, and the flight plan is imported through the lower-left
// screw.
inline constexpr FaceMouseArea FACE_MOUSE_AREAS[] = {
    {.control = "PLAN", .box = {0, 278, 29, 37}, .mouse_flags = MOUSE_LEFT_SINGLE},
    {.control = "POS", .box = {5, 158, 49, 33}, .mouse_flags = MOUSE_LEFT_SINGLE},
    {.control = "HOLD", .box = {23, 59, 42, 42}, .mouse_flags = MOUSE_LEFT_SINGLE,
     .pressed_image = "hold_down"},
    {.control = "SET", .box = {70, 59, 42, 42}, .mouse_flags = MOUSE_LEFT_SINGLE,
     .pressed_image = "set_down"},
    {.control = "INSERT", .box = {119, 59, 62, 42}, .mouse_flags = MOUSE_LEFT_SINGLE,
     .pressed_image = "insert_down"},
    {.control = "DIS_GS", .box = {83, 220, 49, 33}, .mouse_flags = MOUSE_LEFT_SINGLE},
    {.control = "HDG_TIME", .box = {4, 220, 49, 33}, .mouse_flags = MOUSE_LEFT_SINGLE},
    {.control = "WPT", .box = {83, 158, 49, 33}, .mouse_flags = MOUSE_LEFT_SINGLE},
    {.control = "LAST_WPT", .box = {188, 59, 42, 42}, .mouse_flags = MOUSE_LEFT_SINGLE,
     .pressed_image = "last_wpt_down"},
    {.control = "MAN", .box = {123, 259, 45, 21}, .mouse_flags = MOUSE_LEFT_SINGLE},
    {.control = "AUTO", .box = {60, 259, 45, 21}, .mouse_flags = MOUSE_LEFT_SINGLE},
    {.control = "CLEAR", .box = {262, 255, 62, 42}, .mouse_flags = MOUSE_LEFT_SINGLE,
     .pressed_image = "clear_down"},
    {.control = "0", .box = {188, 255, 42, 42}, .mouse_flags = MOUSE_LEFT_SINGLE,
     .pressed_image = "key0_down"},
    {.control = "1", .box = {188, 114, 42, 42}, .mouse_flags = MOUSE_LEFT_SINGLE,
     .pressed_image = "key1_down"},
    {.control = "2", .box = {235, 114, 42, 42}, .mouse_flags = MOUSE_LEFT_SINGLE,
     .pressed_image = "key2_down"},
    {.control = "3", .box = {282, 114, 42, 42}, .mouse_flags = MOUSE_LEFT_SINGLE,
     .pressed_image = "key3_down"},
    {.control = "4", .box = {188, 161, 42, 42}, .mouse_flags = MOUSE_LEFT_SINGLE,
     .pressed_image = "key4_down"},
    {.control = "5", .box = {235, 161, 42, 42}, .mouse_flags = MOUSE_LEFT_SINGLE,
     .pressed_image = "key5_down"},
    {.control = "6", .box = {282, 161, 42, 42}, .mouse_flags = MOUSE_LEFT_SINGLE,
     .pressed_image = "key6_down"},
    {.control = "7", .box = {188, 208, 42, 42}, .mouse_flags = MOUSE_LEFT_SINGLE,
     .pressed_image = "key7_down"},
    {.control = "8", .box = {235, 208, 42, 42}, .mouse_flags = MOUSE_LEFT_SINGLE,
     .pressed_image = "key8_down"},
    {.control = "9", .box = {282, 208, 42, 42}, .mouse_flags = MOUSE_LEFT_SINGLE,
     .pressed_image = "key9_down"},
    // WPT INC steps on while the button is held down.
    {.control = "WPT_INC", .box = {138, 164, 42, 42},
     .mouse_flags = MOUSE_LEFT_SINGLE | MOUSE_REPEAT, .pressed_image = "wpt_inc_down"},
};

// The one element of INS_UPDATE: never shown, its bitmap all pure black.
inline constexpr FaceElement UPDATE_MARKER = {
    .index = 0, .name = "update_marker", .kind = ELEMENT_STATIC_IMAGE, .bitmap = 4180,
    .position = {0, 0}, .size = {10, 10}, .image_flags = FACE_HIDDEN};

// The finders: a row's place in its table by its name, or NO_FACE_ROW when the face has no row
// of that name. Row k of FACE_ELEMENTS is element Ek; row k of FACE_MOUSE_AREAS is the
// gauge's mouse area k + 1. They give a place rather than a pointer: under GCC's
// undefined-behaviour sanitizer, a compile-time look-up that dereferences the pointer it found
// fails to compile, the sanitizer's null check not being a constant expression.
inline constexpr int NO_FACE_ROW = -1;

// The row of the element of layout name `name`, e.g. "hold_lamp".
constexpr int FindFaceElementRow(std::string_view name) {
    for (int k = 0; k < static_cast<int>(std::size(FACE_ELEMENTS)); ++k)
        if (name == FACE_ELEMENTS[k].name) return k;
    return NO_FACE_ROW;
}

// The row of the mouse area of control `control`, e.g. "HOLD".
constexpr int FindFaceMouseAreaRow(std::string_view control) {
    for (int k = 0; k < static_cast<int>(std::size(FACE_MOUSE_AREAS)); ++k)
        if (control == FACE_MOUSE_AREAS[k].control) return k;
    return NO_FACE_ROW;
}

// Where an element lies on the face.
constexpr PixelBox FaceElementBox(const FaceElement& row) {
    return {row.position.x, row.position.y, row.size.width, row.size.height};
}

// The pixel in the middle of a box, halves rounded toward its top-left corner: where a click on
// a control's area lands.
constexpr PixelPoint BoxCentre(const PixelBox& box) {
    return {box.x + box.width / 2, box.y + box.height / 2};
}
