// Where things sit on the 350 by 320 face of the display unit. Each key is placed by the box of
// its pressed image: the pressed image shows the key one pixel further right than the face.
#pragma once

#include <string_view>

#include "canvas.h"

inline constexpr int kFaceWidth = 350;
inline constexpr int kFaceHeight = 320;

enum class KeyColour { Grey, Orange };

struct KeySpec {
    std::string_view name;
    Box pressed_image;
    KeyColour colour;
    std::string_view line1;
    std::string_view line2;   // second legend line, empty for one-line legends
    std::string_view letter;  // hemisphere letter above a digit, empty for none
    int text_size;            // pixel size of the legend
};

inline constexpr KeySpec kKeys[] = {
    {"hold", {25, 60, 40, 40}, KeyColour::Grey, "HOLD", "", "", 11},
    {"set", {72, 60, 38, 38}, KeyColour::Orange, "SET", "", "", 12},
    {"insert", {121, 60, 59, 40}, KeyColour::Grey, "INSERT", "", "", 11},
    {"last_wpt", {190, 60, 38, 38}, KeyColour::Orange, "LAST", "WPT", "", 10},
    {"wpt_inc", {140, 165, 40, 40}, KeyColour::Grey, "WPT", "INC", "", 10},
    {"clear", {264, 256, 59, 40}, KeyColour::Grey, "CLEAR", "", "", 11},
    {"key0", {190, 256, 40, 40}, KeyColour::Grey, "0", "", "", 17},
    {"key1", {190, 115, 40, 40}, KeyColour::Grey, "1", "", "", 17},
    {"key2", {237, 115, 40, 40}, KeyColour::Grey, "2", "", "N", 15},
    {"key3", {284, 115, 40, 40}, KeyColour::Grey, "3", "", "", 17},
    {"key4", {190, 162, 40, 40}, KeyColour::Grey, "4", "", "W", 15},
    {"key5", {237, 162, 40, 40}, KeyColour::Grey, "5", "", "", 17},
    {"key6", {284, 162, 40, 40}, KeyColour::Grey, "6", "", "E", 15},
    {"key7", {190, 209, 40, 40}, KeyColour::Grey, "7", "", "", 17},
    {"key8", {237, 209, 40, 40}, KeyColour::Grey, "8", "", "S", 15},
    {"key9", {284, 209, 40, 40}, KeyColour::Grey, "9", "", "", 17},
};

// The BAT and ALERT lamps: square orange lenses in the key row, lit images one row lower.
struct LampSpec {
    std::string_view name;
    Box lit_image;
    std::string_view legend;
    int text_size;
};

inline constexpr LampSpec kLamps[] = {
    {"bat", {237, 61, 38, 38}, "BAT", 11},
    {"alert", {284, 61, 38, 38}, "ALERT", 9},
};

inline constexpr Box kHoldLamp{51, 118, 23, 23};          // the round green lamp
inline constexpr Box kLeftWindow{27, 12, 140, 36};        // display windows, under the strings
inline constexpr Box kRightWindow{182, 12, 140, 36};
inline constexpr Box kWptNumberWindow{138, 118, 26, 36};

inline constexpr Box kKnobImage{21, 158, 93, 93};         // data selector, centred in its image
inline constexpr Box kSwitchImage{92, 273, 49, 41};       // AUTO/MAN lever, centred in its image

// A legend on the slate-blue panel: its lines centred on a point inside its click area.
struct LegendSpec {
    std::string_view line1;
    std::string_view line2;
    double cx;
    double cy;
};

inline constexpr LegendSpec kPosLegend{"POS", "", 27, 172};
inline constexpr LegendSpec kWptLegend{"WPT", "", 109, 172};
inline constexpr LegendSpec kHdgTimeLegend{"HDG", "TIME", 26, 238};
inline constexpr LegendSpec kDisGsLegend{"DIS", "GS", 109, 238};
inline constexpr LegendSpec kAutoLegend{"AUTO", "", 80, 266};
inline constexpr LegendSpec kManLegend{"MAN", "", 147, 266};
