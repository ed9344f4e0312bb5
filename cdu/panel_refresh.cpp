// The display gauge's callback. Before each update it runs a pending plan import, times the
// entry blink, releases the key latches whose time has come and shows or hides every image of
// elements E1 to E27, in a fixed order: some rules read a latch before its release and some
// after it.
#include "cdu/panel_refresh.h"

#include "cdu/entry_blink.h"
#include "cdu/key_latch.h"
#include "cdu/power.h"
#include "host/host_calls.h"
#include "host/sound_library.h"
#include "panel/ins_elements.h"
#include "state/conversions.h"
#include "state/ins_state.h"
#include "store/plan_import.h"

namespace {

// E0 to E27: the face and every image the refresh shows or hides.
constexpr int IMAGE_COUNT = E_MAN_KNOB + 1;

using Images = ElementHeader* [IMAGE_COUNT];

// The unit's own chain, E0 to E27. Its child lists are constant, so the refresh need not walk
// them on every update to find the images.
ElementHeader* const OWN_IMAGES[IMAGE_COUNT] = {
    &face.header,          &hold_lamp.header,     &bat_lamp.header,      &alert_lamp.header,
    &hold_down.header,     &set_down.header,      &set_lamp.header,      &insert_down.header,
    &last_wpt_down.header, &last_wpt_lamp.header, &wpt_inc_down.header,  &clear_down.header,
    &key0_down.header,     &key1_down.header,     &key2_down.header,     &key3_down.header,
    &key4_down.header,     &key5_down.header,     &key6_down.header,     &key7_down.header,
    &key8_down.header,     &key9_down.header,     &knob_wpt.header,      &knob_pos.header,
    &knob_hdg_time.header, &knob_dis_gs.header,   &auto_knob.header,     &man_knob.header,
};

// E0 to E27, each one first-child link further from the root. A chain cut short (it never is
// in the unit's own data) leaves the missing elements null, and rules on them do nothing.
ElementHeader* const* FindImages(const GaugeHeader* gauge, Images& walked) {
    ElementHeader* element =
        gauge != nullptr && gauge->element_list != nullptr ? *gauge->element_list : nullptr;
    if (element == OWN_IMAGES[0]) return OWN_IMAGES;
    for (int k = 0; k < IMAGE_COUNT; ++k) {
        walked[k] = element;
        element = element != nullptr && element->children != nullptr ? element->children[0]
                                                                      : nullptr;
    }
    return walked;
}

void Show(ElementHeader* element) {
    if (element != nullptr) element->image_flags &= ~IMAGE_HIDDEN;
}

void Hide(ElementHeader* element) {
    if (element != nullptr) element->image_flags |= IMAGE_HIDDEN;
}

void ShowIf(ElementHeader* element, bool shown) {
    if (shown) Show(element); else Hide(element);
}

bool Latched(KeyIndex key) {
    return ins_state.key_latch[key] == 1;
}

bool Released(KeyIndex key) {
    return ins_state.key_latch[key] == 0;
}

// Pressed image of a key without a lamp: shown while latched, hidden once released.
void PressedKey(ElementHeader* pressed, KeyIndex key, bool clock_went_back) {
    if (Latched(key)) Show(pressed);
    ReleaseKeyLatch(key, clock_went_back);
    if (Released(key)) Hide(pressed);
}

// A key with a lamp (SET with entry mode, LAST WPT with its arming): the lit image while the
// mode is on and the key is not held, the pressed image from the press until the mode ends.
void LampKey(ElementHeader* lamp, ElementHeader* pressed, KeyIndex key, std::uint8_t mode,
             bool clock_went_back) {
    if (mode == 0 || (mode == 1 && Latched(key))) Hide(lamp);
    if (Released(key) && mode == 1) Show(lamp);
    if (Latched(key)) Show(pressed);
    ReleaseKeyLatch(key, clock_went_back);
    if (Released(key) && mode == 0) Hide(pressed);
}

void ShowLampsAndKeys(ElementHeader* const* e, bool clock_went_back) {
    const InsState& s = ins_state;
    if (s.hold_engaged == 0 || (s.hold_engaged == 1 && UnitOff())) Hide(e[E_HOLD_LAMP]);
    if (s.hold_engaged == 1 && UnitPowered()) Show(e[E_HOLD_LAMP]);

    const bool back = clock_went_back;
    PressedKey(e[E_HOLD_DOWN], KEY_HOLD, back);
    LampKey(e[E_SET_LAMP], e[E_SET_DOWN], KEY_SET, s.set_mode, back);
    PressedKey(e[E_INSERT_DOWN], KEY_INSERT, back);
    LampKey(e[E_LAST_WPT_LAMP], e[E_LAST_WPT_DOWN], KEY_LAST_WPT, s.last_wpt_armed, back);
    PressedKey(e[E_WPT_INC_DOWN], KEY_WPT_INC, back);
    PressedKey(e[E_CLEAR_DOWN], KEY_CLEAR, back);
    for (int digit = 0; digit <= 9; ++digit)
        PressedKey(e[E_KEY0_DOWN + digit], static_cast<KeyIndex>(KEY_0 + digit), back);

    ShowIf(e[E_KNOB_WPT], s.sel_wpt == 1);
    ShowIf(e[E_KNOB_POS], s.sel_pos == 1);
    ShowIf(e[E_KNOB_HDG_TIME], s.sel_hdg_time == 1);
    ShowIf(e[E_KNOB_DIS_GS], s.sel_dis_gs == 1);
    ShowIf(e[E_AUTO_KNOB], s.auto_mode == 1);
    ShowIf(e[E_MAN_KNOB], s.man_mode == 1);

    if (s.main_power == 1 || UnitOff()) Hide(e[E_BAT_LAMP]);
    if (s.batt_power == 1 && s.main_power == 0) Show(e[E_BAT_LAMP]);

    // ALERT: under two minutes to go while moving.
    if (s.ete_minutes >= 2.0 || s.ete_whole_hours != 0 || s.gs_kt < 1.0 || UnitOff())
        Hide(e[E_ALERT_LAMP]);
    if (s.ete_minutes < 2.0 && s.ete_whole_hours == 0 && s.gs_kt > 1.0 && UnitPowered())
        Show(e[E_ALERT_LAMP]);
}

void RefreshPanel(GaugeHeader* gauge) {
    InsState& s = ins_state;
    if (s.plan_import_pending == 1) ImportFlightPlan();
    LookupVar(&s.mv_batt_power);
    s.batt_power = LowByte(s.mv_batt_power.value);
    LookupVar(&s.mv_tick);
    const std::int32_t previous_tick = s.tick;     // of the last refresh or accepted press
    s.tick = TruncToI32(s.mv_tick.value);
    TimeEntryBlink(s.mv_tick.value);
    Images walked;
    ShowLampsAndKeys(FindImages(gauge, walked), s.tick < previous_tick);
}

}  // namespace

void HOSTCALL InsGaugeCallback(GaugeHeader* gauge, std::int32_t service_id, std::uintptr_t extra) {
    InsState& s = ins_state;
    switch (service_id) {
    case SERVICE_PRE_INSTALL:
        s.module_resource_handle = static_cast<std::intptr_t>(extra);
        s.click_sound_ok = SoundRegisterRes(&s.click_sound_id, s.click_sound_resource,
                                            s.module_resource_handle);
        break;
    case SERVICE_PRE_UPDATE:
        RefreshPanel(gauge);
        break;
    case SERVICE_PRE_KILL:
        SoundUnregister(&s.click_sound_id);
        break;
    default:
        break;
    }
}
