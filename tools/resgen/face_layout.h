// How the face of the display unit is painted, keyed by the layout names of the face table:
// key colours and legends, lamp legends, and the legends of the selector and switch positions.
// Where each key, lamp, window, knob and lever sits comes from the face table. Each key is
// placed by the box of its pressed image: the pressed image shows the key one pixel further
// right than the face.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "canvas.h"
#include "panel/face_table.h"

// The face-table row of the element named `name`; a name the face lacks is a fault of the
// tables below, reported by name.
constexpr const FaceElement& FaceRow(std::string_view name) {
    const int row = FindFaceElementRow(name);
    if (row == NO_FACE_ROW)
        throw std::logic_error("no element " + std::string(name) + " in the face table");
    return FACE_ELEMENTS[row];
}

// Where the element named `name` lies on the face.
constexpr PixelBox ElementBox(std::string_view name) { return FaceElementBox(FaceRow(name)); }

inline constexpr int kFaceWidth = FaceRow("face").size.width;
inline constexpr int kFaceHeight = FaceRow("face").size.height;

enum class KeyColour { Grey, Orange };

// How a key is painted: its colour, legend and the hemisphere letter above a digit.
struct KeyLook {
    std::string_view pressed_image;  // layout name of the key's pressed image
    std::string_view lit_image;      // layout name of its lit image, empty for a key never lit
    KeyColour colour;
    std::string_view line1;
    std::string_view line2;   // second legend line, empty for one-line legends
    std::string_view letter;  // hemisphere letter above a digit, empty for none
    int text_size;            // pixel size of the legend
};

inline constexpr KeyLook kKeys[] = {
    {"hold_down", "", KeyColour::Grey, "HOLD", "", "", 11},
    {"set_down", "set_lamp", KeyColour::Orange, "SET", "", "", 12},
    {"insert_down", "", KeyColour::Grey, "INSERT", "", "", 11},
    {"last_wpt_down", "last_wpt_lamp", KeyColour::Orange, "LAST", "WPT", "", 10},
    {"wpt_inc_down", "", KeyColour::Grey, "WPT", "INC", "", 10},
    {"clear_down", "", KeyColour::Grey, "CLEAR", "", "", 11},
    {"key0_down", "", KeyColour::Grey, "0", "", "", 17},
    {"key1_down", "", KeyColour::Grey, "1", "", "", 17},
    {"key2_down", "", KeyColour::Grey, "2", "", "N", 15},
    {"key3_down", "", KeyColour::Grey, "3", "", "", 17},
    {"key4_down", "", KeyColour::Grey, "4", "", "W", 15},
    {"key5_down", "", KeyColour::Grey, "5", "", "", 17},
    {"key6_down", "", KeyColour::Grey, "6", "", "E", 15},
    {"key7_down", "", KeyColour::Grey, "7", "", "", 17},
    {"key8_down", "", KeyColour::Grey, "8", "", "S", 15},
    {"key9_down", "", KeyColour::Grey, "9", "", "", 17},
};

// The BAT and ALERT lamps: square orange lenses in the key row, lit images one row lower.
struct LampLook {
    std::string_view lit_image;  // layout name of the lit image
    std::string_view legend;
    int text_size;
};

inline constexpr LampLook kLamps[] = {
    {"bat_lamp", "BAT", 11},
    {"alert_lamp", "ALERT", 9},
};

inline constexpr std::string_view kHoldLamp = "hold_lamp";   // the round green lamp, lit
// The dark display windows, each under the string drawn in it.
inline constexpr std::string_view kWindows[] = {"left_display", "right_display",
                                                "wpt_number_display"};

// A legend on the slate-blue panel, named by the control its click area works: its lines
// centred on a point inside that area.
struct LegendLook {
    std::string_view control;
    std::string_view line1;
    std::string_view line2;
    double cx;
    double cy;
};

inline constexpr LegendLook kLegends[] = {
    {"POS", "POS", "", 27, 172},   {"WPT", "WPT", "", 109, 172},
    {"HDG_TIME", "HDG", "TIME", 26, 238}, {"DIS_GS", "DIS", "GS", 109, 238},
    {"AUTO", "AUTO", "", 80, 266}, {"MAN", "MAN", "", 147, 266},
};

// An image of the selector knob or the AUTO/MAN lever, centred in its element, and the legend
// it points at.
struct PointerLook {
    std::string_view image;   // layout name
    std::string_view legend;  // control name of the legend
};

inline constexpr PointerLook kKnobs[] = {
    {"knob_pos", "POS"}, {"knob_wpt", "WPT"}, {"knob_hdg_time", "HDG_TIME"},
    {"knob_dis_gs", "DIS_GS"}};
inline constexpr PointerLook kLevers[] = {{"auto_knob", "AUTO"}, {"man_knob", "MAN"}};
