// The display gauge's callback. Before each update it runs a pending plan import, times the
// entry blink, releases the key latches whose time has come and shows or hides every image of
// elements E1 to E27, in a fixed order: some rules read a latch before its release and some
// after it.
#include "cdu/panel_refresh.h"

#include "cdu/entry_blink.h"
#include "cdu/key_latch.h"
#include "cdu/power.h"
#include "binding/host_calls.h"
#include "binding/sound_library.h"
#include "state/conversions.h"
#include "state/ins_state.h"
#include "store/plan_import.h"

namespace {

using Images = ElementHeader* [REFRESH_IMAGE_COUNT];

// Every image, each found by following first-child links from the gauge's root. A chain cut
// short leaves the images beyond its end null, and the rules on them do nothing.
void FindImages(const GaugeHeader* gauge, const RefreshImageChain& chain, Images& found) {
    for (ElementHeader*& image : found) image = nullptr;
    ElementHeader* element =
        gauge != nullptr && gauge->element_list != nullptr ? *gauge->element_list : nullptr;
    const int deepest = chain.deepest;
    for (int place = 0; place <= deepest && element != nullptr; ++place) {
        const int image = chain.image_at[place];
        if (image >= 0) found[image] = element;
        element = element->children != nullptr ? element->children[0] : nullptr;
    }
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

bool Latched(const InsState& s, KeyIndex key) {
    return s.key_latch[key] == 1;
}

bool Released(const InsState& s, KeyIndex key) {
    return s.key_latch[key] == 0;
}

// Pressed image of a key without a lamp: shown while latched, hidden once released.
void PressedKey(InsState& s, ElementHeader* pressed, KeyIndex key, bool clock_went_back) {
    if (Latched(s, key)) Show(pressed);
    ReleaseKeyLatch(s, key, clock_went_back);
    if (Released(s, key)) Hide(pressed);
}

// A key with a lamp (SET with entry mode, LAST WPT with its arming): the lit image while the
// mode is on and the key is not held, the pressed image from the press until the mode ends.
void LampKey(InsState& s, ElementHeader* lamp, ElementHeader* pressed, KeyIndex key,
             std::uint8_t mode, bool clock_went_back) {
    if (mode == 0 || (mode == 1 && Latched(s, key))) Hide(lamp);
    if (Released(s, key) && mode == 1) Show(lamp);
    if (Latched(s, key)) Show(pressed);
    ReleaseKeyLatch(s, key, clock_went_back);
    if (Released(s, key) && mode == 0) Hide(pressed);
}

void ShowLampsAndKeys(InsState& s, const Images& e, bool clock_went_back) {
    if (s.hold_engaged == 0 || (s.hold_engaged == 1 && UnitOff(s))) Hide(e[IMAGE_HOLD_LAMP]);
    if (s.hold_engaged == 1 && UnitPowered(s)) Show(e[IMAGE_HOLD_LAMP]);

    const bool back = clock_went_back;
    PressedKey(s, e[IMAGE_HOLD_DOWN], KEY_HOLD, back);
    LampKey(s, e[IMAGE_SET_LAMP], e[IMAGE_SET_DOWN], KEY_SET, s.set_mode, back);
    PressedKey(s, e[IMAGE_INSERT_DOWN], KEY_INSERT, back);
    LampKey(s, e[IMAGE_LAST_WPT_LAMP], e[IMAGE_LAST_WPT_DOWN], KEY_LAST_WPT, s.last_wpt_armed,
            back);
    PressedKey(s, e[IMAGE_WPT_INC_DOWN], KEY_WPT_INC, back);
    PressedKey(s, e[IMAGE_CLEAR_DOWN], KEY_CLEAR, back);
    for (int digit = 0; digit <= 9; ++digit)
        PressedKey(s, e[IMAGE_KEY0_DOWN + digit], static_cast<KeyIndex>(KEY_0 + digit), back);

    ShowIf(e[IMAGE_KNOB_WPT], s.sel_wpt == 1);
    ShowIf(e[IMAGE_KNOB_POS], s.sel_pos == 1);
    ShowIf(e[IMAGE_KNOB_HDG_TIME], s.sel_hdg_time == 1);
    ShowIf(e[IMAGE_KNOB_DIS_GS], s.sel_dis_gs == 1);
    ShowIf(e[IMAGE_AUTO_KNOB], s.auto_mode == 1);
    ShowIf(e[IMAGE_MAN_KNOB], s.man_mode == 1);

    if (s.main_power == 1 || UnitOff(s)) Hide(e[IMAGE_BAT_LAMP]);
    if (s.batt_power == 1 && s.main_power == 0) Show(e[IMAGE_BAT_LAMP]);

    // ALERT: under two minutes to go while moving.
    if (s.ete_minutes >= 2.0 || s.ete_whole_hours != 0 || s.gs_kt < 1.0 || UnitOff(s))
        Hide(e[IMAGE_ALERT_LAMP]);
    if (s.ete_minutes < 2.0 && s.ete_whole_hours == 0 && s.gs_kt > 1.0 && UnitPowered(s))
        Show(e[IMAGE_ALERT_LAMP]);
}

void RefreshPanel(InsState& s, GaugeHeader* gauge, const RefreshImageChain& chain) {
    if (s.plan_import_pending == 1) ImportFlightPlan(s);
    LookupVar(&s.mv_batt_power);
    s.batt_power = LowByte(s.mv_batt_power.value);
    LookupVar(&s.mv_tick);
    const std::int32_t previous_tick = s.tick;     // of the last refresh or accepted press
    s.tick = TruncToI32(s.mv_tick.value);
    TimeEntryBlink(s, s.mv_tick.value);
    Images images;
    FindImages(gauge, chain, images);
    ShowLampsAndKeys(s, images, s.tick < previous_tick);
}

}  // namespace

void ServeDisplayGauge(InsState& s, GaugeHeader* gauge, std::int32_t service_id,
                       std::uintptr_t extra, const RefreshImageChain& images) {
    switch (service_id) {
    case SERVICE_PRE_INSTALL:
        s.module_resource_handle = static_cast<std::intptr_t>(extra);
        s.click_sound_ok = SoundRegisterRes(&s.click_sound_id, s.click_sound_resource,
                                            s.module_resource_handle);
        break;
    case SERVICE_PRE_UPDATE:
        RefreshPanel(s, gauge, images);
        break;
    case SERVICE_PRE_KILL:
        SoundUnregister(&s.click_sound_id);
        break;
    default:
        break;
    }
}
