// The element chain of the display gauge INS, built from the face table: the face, the lamp,
// pressed-key, knob and switch images, and the strings. Each element's child list holds only
// the next element, so element Ek is reached from the root by k first-child steps.
#pragma once

#include <array>

#include "host/elements.h"
#include "panel/face_lookup.h"

// Position of each element in the chain, as the face table places it.
enum InsElementIndex : int {
    E_FACE = FaceElementIndex("face"),
    E_HOLD_LAMP = FaceElementIndex("hold_lamp"),
    E_BAT_LAMP = FaceElementIndex("bat_lamp"),
    E_ALERT_LAMP = FaceElementIndex("alert_lamp"),
    E_HOLD_DOWN = FaceElementIndex("hold_down"),
    E_SET_DOWN = FaceElementIndex("set_down"),
    E_SET_LAMP = FaceElementIndex("set_lamp"),
    E_INSERT_DOWN = FaceElementIndex("insert_down"),
    E_LAST_WPT_DOWN = FaceElementIndex("last_wpt_down"),
    E_LAST_WPT_LAMP = FaceElementIndex("last_wpt_lamp"),
    E_WPT_INC_DOWN = FaceElementIndex("wpt_inc_down"),
    E_CLEAR_DOWN = FaceElementIndex("clear_down"),
    E_KEY0_DOWN = FaceElementIndex("key0_down"),
    E_KEY1_DOWN = FaceElementIndex("key1_down"),
    E_KEY2_DOWN = FaceElementIndex("key2_down"),
    E_KEY3_DOWN = FaceElementIndex("key3_down"),
    E_KEY4_DOWN = FaceElementIndex("key4_down"),
    E_KEY5_DOWN = FaceElementIndex("key5_down"),
    E_KEY6_DOWN = FaceElementIndex("key6_down"),
    E_KEY7_DOWN = FaceElementIndex("key7_down"),
    E_KEY8_DOWN = FaceElementIndex("key8_down"),
    E_KEY9_DOWN = FaceElementIndex("key9_down"),
    E_KNOB_WPT = FaceElementIndex("knob_wpt"),
    E_KNOB_POS = FaceElementIndex("knob_pos"),
    E_KNOB_HDG_TIME = FaceElementIndex("knob_hdg_time"),
    E_KNOB_DIS_GS = FaceElementIndex("knob_dis_gs"),
    E_AUTO_KNOB = FaceElementIndex("auto_knob"),
    E_MAN_KNOB = FaceElementIndex("man_knob"),
    E_RIGHT_DISPLAY = FaceElementIndex("right_display"),
    E_LEFT_DISPLAY = FaceElementIndex("left_display"),
    E_WPT_NUMBER_DISPLAY = FaceElementIndex("wpt_number_display"),
    E_EAST_FLAG = FaceElementIndex("east_flag"),
    E_WEST_FLAG = FaceElementIndex("west_flag"),
    E_SOUTH_FLAG = FaceElementIndex("south_flag"),
    E_NORTH_FLAG = FaceElementIndex("north_flag"),
    INS_ELEMENT_COUNT = FACE_ELEMENT_COUNT,
};

// The word the INS gauge header's element list points to: the address of the face.
extern ElementHeader* ins_element_list;

// The records, one array per kind, each in chain order.
extern std::array<StaticImageElement, FaceKindCount(ELEMENT_STATIC_IMAGE)> ins_static_images;
extern std::array<IconElement, FaceKindCount(ELEMENT_ICON)> ins_icons;
extern std::array<StringElement, FaceKindCount(ELEMENT_STRING)> ins_strings;

// The child list of each element but the last: the next element, then null.
extern const std::array<std::array<ElementHeader*, 2>, INS_ELEMENT_COUNT - 1> ins_child_lists;

// The record of element Ek.
constexpr ElementHeader& InsElement(int k) {
    const int slot = FaceKindSlot(k);
    switch (FACE_ELEMENTS[k].kind) {
        case ELEMENT_STATIC_IMAGE: return ins_static_images[slot].header;
        case ELEMENT_ICON: return ins_icons[slot].header;
        case ELEMENT_STRING: break;
    }
    return ins_strings[slot].header;
}

// The record of string element Ek.
constexpr StringElement& InsString(int k) {
    return ins_strings[FaceKindSlot(k)];
}
