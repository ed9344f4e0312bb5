// The display unit's layout as documented, written out independently of the face table the
// module is built from: the element chain, the string properties and the mouse areas. The
// tests hold the face table and the records built from it to these rows; a change of the
// documented layout is made here by hand.
#pragma once

#include <cstdint>
#include <ostream>

#include "cdu/display_text.h"
#include "cdu/keypad.h"
#include "cdu/mode_keys.h"
#include "host/elements.h"
#include "store/plan_import.h"

namespace reference {

struct Element {
    // Number of children[0] steps from the head of the INS chain to this element, which is also
    // the row's place in ELEMENTS; the mouse-area and string tests walk exactly this many steps.
    int index;                          // Ek
    const char* name;
    // Kind code; only the rows of kind 2, indices 28 to 34, reappear in STRINGS.
    std::uint32_t kind;                 // 0 static image, 4 icon, 2 string
    // Resource id of the element's bitmap; image and icon rows count up by 3 from 4096, and the
    // string rows carry the none value.
    std::uint32_t bitmap;               // 0xFFFFFFFF: none
    // Pixels; BoxOf in the mouse-area test joins position and size into one box for the overlap
    // and key checks.
    PixelPoint position;
    PixelSize size;
    std::uint32_t image_flags;
    // Zero for every non-icon row; the four knob_ rows carry 4 and the auto and man knobs 2.
    std::uint32_t icon_count;           // icons only
};

// Lets gtest print a row by its name in failure messages; it is found by argument-dependent lookup
// because it sits in the row's own namespace.
inline void PrintTo(const Element& e, std::ostream* out) { *out << e.name; }

// Rows must stay in chain order with index equal to position, since index doubles as a step count.
// Several rows share a place: the four knob_ rows all sit at {21,158}, auto_knob and man_knob at
// {92,273}, and some lamps lie over their keys, such as set_lamp at {72,61} on set_down at
// {72,60}.
inline constexpr Element ELEMENTS[] = {
    {0, "face", 0, 4096, {0, 0}, {350, 320}, 0x00000003, 0},
    {1, "hold_lamp", 4, 4099, {51, 118}, {23, 23}, 0x40000007, 1},
    {2, "bat_lamp", 4, 4102, {237, 61}, {38, 38}, 0x40000007, 1},
    {3, "alert_lamp", 4, 4105, {284, 61}, {38, 38}, 0x40000007, 1},
    {4, "hold_down", 4, 4108, {25, 60}, {40, 40}, 0x40000003, 1},
    {5, "set_down", 4, 4111, {72, 60}, {38, 38}, 0x40000003, 1},
    {6, "set_lamp", 4, 4114, {72, 61}, {38, 38}, 0x40000007, 1},
    {7, "insert_down", 4, 4117, {121, 60}, {59, 40}, 0x40000003, 1},
    {8, "last_wpt_down", 4, 4120, {190, 60}, {38, 38}, 0x40000003, 1},
    {9, "last_wpt_lamp", 4, 4123, {190, 61}, {38, 38}, 0x40000007, 1},
    {10, "wpt_inc_down", 4, 4126, {140, 165}, {40, 40}, 0x40000003, 1},
    {11, "clear_down", 4, 4129, {264, 256}, {59, 40}, 0x40000003, 1},
    {12, "key0_down", 4, 4132, {190, 256}, {40, 40}, 0x40000003, 1},
    {13, "key1_down", 4, 4135, {190, 115}, {40, 40}, 0x40000003, 1},
    {14, "key2_down", 4, 4138, {237, 115}, {40, 40}, 0x40000003, 1},
    {15, "key3_down", 4, 4141, {284, 115}, {40, 40}, 0x40000003, 1},
    {16, "key4_down", 4, 4144, {190, 162}, {40, 40}, 0x40000003, 1},
    {17, "key5_down", 4, 4147, {237, 162}, {40, 40}, 0x40000003, 1},
    {18, "key6_down", 4, 4150, {284, 162}, {40, 40}, 0x40000003, 1},
    {19, "key7_down", 4, 4153, {190, 209}, {40, 40}, 0x40000003, 1},
    {20, "key8_down", 4, 4156, {237, 209}, {40, 40}, 0x40000003, 1},
    {21, "key9_down", 4, 4159, {284, 209}, {40, 40}, 0x40000003, 1},
    {22, "knob_wpt", 4, 4162, {21, 158}, {93, 93}, 0x40000003, 4},
    {23, "knob_pos", 4, 4165, {21, 158}, {93, 93}, 0x40000003, 4},
    {24, "knob_hdg_time", 4, 4168, {21, 158}, {93, 93}, 0x40000003, 4},
    {25, "knob_dis_gs", 4, 4171, {21, 158}, {93, 93}, 0x40000003, 4},
    {26, "auto_knob", 4, 4174, {92, 273}, {49, 41}, 0x40000003, 2},
    {27, "man_knob", 4, 4177, {92, 273}, {49, 41}, 0x40000003, 2},
    {28, "right_display", 2, 0xFFFFFFFF, {182, 12}, {140, 36}, 0x00000006, 0},
    {29, "left_display", 2, 0xFFFFFFFF, {27, 12}, {140, 36}, 0x00000006, 0},
    {30, "wpt_number_display", 2, 0xFFFFFFFF, {138, 118}, {26, 36}, 0x00000006, 0},
    {31, "east_flag", 2, 0xFFFFFFFF, {309, 29}, {12, 14}, 0x00000006, 0},
    {32, "west_flag", 2, 0xFFFFFFFF, {309, 17}, {12, 14}, 0x00000006, 0},
    {33, "south_flag", 2, 0xFFFFFFFF, {154, 29}, {12, 14}, 0x00000006, 0},
    {34, "north_flag", 2, 0xFFFFFFFF, {154, 17}, {12, 14}, 0x00000006, 0},
};

// The single element of INS_UPDATE.
inline constexpr Element UPDATE_MARKER = {0, "update_marker", 0, 4180, {0, 0}, {10, 10},
                                          0x40000003, 0};

// One row per string element, keyed by the same chain index and name as its ELEMENTS row.
struct String {
    int index;                          // Ek
    const char* name;
    const char* font;
    // Longest text the element takes: 10 for each of the two main displays, 2 for the waypoint
    // number, 1 for each flag.
    std::uint32_t max_length;
    // Compared by address with the element's callback, so the row must name the very function the
    // element holds.
    StringCallback callback;
};

inline void PrintTo(const String& s, std::ostream* out) { *out << s.name; }

// Indices 28 to 34 and names match the last seven ELEMENTS rows; the string test runs one case per
// row.
inline constexpr String STRINGS[] = {
    {28, "right_display", "Quartz", 10, RightDisplayText},
    {29, "left_display", "Quartz", 10, LeftDisplayText},
    {30, "wpt_number_display", "Quartz", 2, WptNumberText},
    {31, "east_flag", "Arial", 1, EastFlagText},
    {32, "west_flag", "Arial", 1, WestFlagText},
    {33, "south_flag", "Arial", 1, SouthFlagText},
    {34, "north_flag", "Arial", 1, NorthFlagText},
};

// What all seven strings share.
inline constexpr std::uint32_t TEXT_COLOUR = 0x000A51E4;
// Each of these is checked against the element of every STRINGS row, so a change here applies to
// all seven at once.
inline constexpr std::uint32_t BACKGROUND_COLOUR = 0;
inline constexpr std::uint32_t HIGHLIGHT_COLOUR = 0;
inline constexpr std::int32_t FONT_WEIGHT = 500;
inline constexpr std::uint32_t CHAR_SET = 1;
inline constexpr std::uint32_t TEXT_FORMAT = 0x25;

// Negative, so it can never be a chain index; the mouse-area test skips the pressed-image check
// for areas that carry it.
inline constexpr int NO_IMAGE = -1;

// One row per child mouse area of the INS gauge, in list order.
struct Area {
    // Index into the mouse-area array: the parent sits at 0, these rows at 1 to 23, and the two
    // end markers follow at 24 and 25.
    int number;                         // place in the list; the parent is 0
    const char* name;                   // test name, after the operation
    const char* control;                // the stand-in host's word for it
    // Rectangle as x, y, width, height in pixels; the overlap test treats it as half-open, so two
    // areas may touch but not share a pixel.
    PixelBox box;
    // Compared by address with the area's operation.
    MouseOperation operation;
    std::uint32_t mouse_flags;
    // For a key, its area must start 2 pixels left of and 1 above this image and reach at least
    // its right and bottom edges.
    int pressed_image;                  // Ek of the key's pressed image, or NO_IMAGE
};

inline void PrintTo(const Area& a, std::ostream* out) { *out << a.name; }

// Key check traced for Hold: hold_down is {25,60,40,40} and the area {23,59,42,42}; 23 = 25 - 2,
// 59 = 60 - 1, 23 + 42 = 65 reaches 25 + 40, and 59 + 42 = 101 passes 60 + 40. Only WptInc has
// different mouse_flags.
inline constexpr Area AREAS[] = {
    {1, "LoadPlan", "PLAN", {0, 278, 29, 37}, OnLoadPlan, 0x20000000, NO_IMAGE},
    {2, "SelectPos", "POS", {5, 158, 49, 33}, OnSelectPos, 0x20000000, NO_IMAGE},
    {3, "Hold", "HOLD", {23, 59, 42, 42}, OnHold, 0x20000000, 4},
    {4, "Set", "SET", {70, 59, 42, 42}, OnSet, 0x20000000, 5},
    {5, "Insert", "INSERT", {119, 59, 62, 42}, OnInsert, 0x20000000, 7},
    {6, "SelectDisGs", "DIS_GS", {83, 220, 49, 33}, OnSelectDisGs, 0x20000000, NO_IMAGE},
    {7, "SelectHdgTime", "HDG_TIME", {4, 220, 49, 33}, OnSelectHdgTime, 0x20000000, NO_IMAGE},
    {8, "SelectWpt", "WPT", {83, 158, 49, 33}, OnSelectWpt, 0x20000000, NO_IMAGE},
    {9, "LastWpt", "LAST_WPT", {188, 59, 42, 42}, OnLastWpt, 0x20000000, 8},
    {10, "Man", "MAN", {123, 259, 45, 21}, OnMan, 0x20000000, NO_IMAGE},
    {11, "Auto", "AUTO", {60, 259, 45, 21}, OnAuto, 0x20000000, NO_IMAGE},
    {12, "Clear", "CLEAR", {262, 255, 62, 42}, OnClear, 0x20000000, 11},
    {13, "Key0", "0", {188, 255, 42, 42}, OnKey0, 0x20000000, 12},
    {14, "Key1", "1", {188, 114, 42, 42}, OnKey1, 0x20000000, 13},
    {15, "Key2", "2", {235, 114, 42, 42}, OnKey2, 0x20000000, 14},
    {16, "Key3", "3", {282, 114, 42, 42}, OnKey3, 0x20000000, 15},
    {17, "Key4", "4", {188, 161, 42, 42}, OnKey4, 0x20000000, 16},
    {18, "Key5", "5", {235, 161, 42, 42}, OnKey5, 0x20000000, 17},
    {19, "Key6", "6", {282, 161, 42, 42}, OnKey6, 0x20000000, 18},
    {20, "Key7", "7", {188, 208, 42, 42}, OnKey7, 0x20000000, 19},
    {21, "Key8", "8", {235, 208, 42, 42}, OnKey8, 0x20000000, 20},
    {22, "Key9", "9", {282, 208, 42, 42}, OnKey9, 0x20000000, 21},
    {23, "WptInc", "WPT_INC", {138, 164, 42, 42}, OnWptInc, 0x20200000, 10},
};

}  // namespace reference
