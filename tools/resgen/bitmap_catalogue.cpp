#include "bitmap_catalogue.h"

#include <stdexcept>
#include <string>

#include "face_layout.h"

namespace {

const KeySpec& Key(std::string_view name) {
    for (const KeySpec& key : kKeys)
        if (key.name == name) return key;
    throw std::logic_error("no key " + std::string(name));
}

FaceState PressedKey(std::string_view key) {
    FaceState state;
    state.pressed_key = key;
    return state;
}

FaceState Lit(std::string_view lamp) {
    FaceState state;
    state.lit = lamp;
    return state;
}

FaceState KnobAt(Selector selector) {
    FaceState state;
    state.selector = selector;
    return state;
}

FaceState LeverAt(Lever lever) {
    FaceState state;
    state.lever = lever;
    return state;
}

}  // namespace

std::vector<BitmapEntry> BitmapCatalogue() {
    std::vector<BitmapEntry> all = {
        {4096, "face", {}, {0, 0, kFaceWidth, kFaceHeight}},
        {4099, "hold_lamp", Lit("hold_lamp"), kHoldLamp},
        {4102, "bat_lamp", Lit("bat"), kLamps[0].lit_image},
        {4105, "alert_lamp", Lit("alert"), kLamps[1].lit_image},
        {4108, "hold_down", PressedKey("hold"), Key("hold").pressed_image},
        {4111, "set_down", PressedKey("set"), Key("set").pressed_image},
        {4114, "set_lamp", Lit("set"), {72, 61, 38, 38}},
        {4117, "insert_down", PressedKey("insert"), Key("insert").pressed_image},
        {4120, "last_wpt_down", PressedKey("last_wpt"), Key("last_wpt").pressed_image},
        {4123, "last_wpt_lamp", Lit("last_wpt"), {190, 61, 38, 38}},
        {4126, "wpt_inc_down", PressedKey("wpt_inc"), Key("wpt_inc").pressed_image},
        {4129, "clear_down", PressedKey("clear"), Key("clear").pressed_image},
    };
    static const std::string_view digit_keys[] = {"key0", "key1", "key2", "key3", "key4",
                                                  "key5", "key6", "key7", "key8", "key9"};
    static const std::string_view digit_names[] = {
        "key0_down", "key1_down", "key2_down", "key3_down", "key4_down",
        "key5_down", "key6_down", "key7_down", "key8_down", "key9_down"};
    for (std::uint32_t digit = 0; digit < 10; ++digit)
        all.push_back({4132 + 3 * digit, digit_names[digit], PressedKey(digit_keys[digit]),
                       Key(digit_keys[digit]).pressed_image});
    all.push_back({4162, "knob_wpt", KnobAt(Selector::Wpt), kKnobImage});
    all.push_back({4165, "knob_pos", KnobAt(Selector::Pos), kKnobImage});
    all.push_back({4168, "knob_hdg_time", KnobAt(Selector::HdgTime), kKnobImage});
    all.push_back({4171, "knob_dis_gs", KnobAt(Selector::DisGs), kKnobImage});
    all.push_back({4174, "auto_knob", LeverAt(Lever::Auto), kSwitchImage});
    all.push_back({4177, "man_knob", LeverAt(Lever::Man), kSwitchImage});
    all.push_back({kUpdateMarkerId, "update_marker", {}, {0, 0, 10, 10}});
    return all;
}
