// The element chain of the display gauge INS: the face (E0), the lamp, pressed-key, knob and
// switch images (E1 to E27) and the seven strings (E28 to E34). Each element's child list holds
// only the next element, so element Ek is reached from the root by k first-child steps.
#pragma once

#include "host/elements.h"

// Position of each element in the chain: the number of first-child steps from the root.
enum InsElementIndex : int {
    E_FACE = 0,
    E_HOLD_LAMP = 1,
    E_BAT_LAMP = 2,
    E_ALERT_LAMP = 3,
    E_HOLD_DOWN = 4,
    E_SET_DOWN = 5,
    E_SET_LAMP = 6,
    E_INSERT_DOWN = 7,
    E_LAST_WPT_DOWN = 8,
    E_LAST_WPT_LAMP = 9,
    E_WPT_INC_DOWN = 10,
    E_CLEAR_DOWN = 11,
    E_KEY0_DOWN = 12,       // E_KEY0_DOWN + n is the pressed image of digit key n
    E_KEY1_DOWN = 13,
    E_KEY2_DOWN = 14,
    E_KEY3_DOWN = 15,
    E_KEY4_DOWN = 16,
    E_KEY5_DOWN = 17,
    E_KEY6_DOWN = 18,
    E_KEY7_DOWN = 19,
    E_KEY8_DOWN = 20,
    E_KEY9_DOWN = 21,
    E_KNOB_WPT = 22,
    E_KNOB_POS = 23,
    E_KNOB_HDG_TIME = 24,
    E_KNOB_DIS_GS = 25,
    E_AUTO_KNOB = 26,
    E_MAN_KNOB = 27,
    E_RIGHT_DISPLAY = 28,
    E_LEFT_DISPLAY = 29,
    E_WPT_NUMBER_DISPLAY = 30,
    E_EAST_FLAG = 31,
    E_WEST_FLAG = 32,
    E_SOUTH_FLAG = 33,
    E_NORTH_FLAG = 34,
    INS_ELEMENT_COUNT = 35,
};

// The word the INS gauge header's element list points to: the address of the face.
extern ElementHeader* ins_element_list;

extern StaticImageElement face;
extern IconElement hold_lamp;
extern IconElement bat_lamp;
extern IconElement alert_lamp;
extern IconElement hold_down;
extern IconElement set_down;
extern IconElement set_lamp;
extern IconElement insert_down;
extern IconElement last_wpt_down;
extern IconElement last_wpt_lamp;
extern IconElement wpt_inc_down;
extern IconElement clear_down;
extern IconElement key0_down;
extern IconElement key1_down;
extern IconElement key2_down;
extern IconElement key3_down;
extern IconElement key4_down;
extern IconElement key5_down;
extern IconElement key6_down;
extern IconElement key7_down;
extern IconElement key8_down;
extern IconElement key9_down;
extern IconElement knob_wpt;
extern IconElement knob_pos;
extern IconElement knob_hdg_time;
extern IconElement knob_dis_gs;
extern IconElement auto_knob;
extern IconElement man_knob;
extern StringElement right_display;
extern StringElement left_display;
extern StringElement wpt_number_display;
extern StringElement east_flag;
extern StringElement west_flag;
extern StringElement south_flag;
extern StringElement north_flag;
