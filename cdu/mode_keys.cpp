// Mode controls. The selector and the switch click and have no latch: each is gated by its own
// flag. HOLD, LAST WPT and WPT INC are silent and go through the key latch.
#include "cdu/mode_keys.h"

#include <cstddef>

#include "cdu/key_latch.h"
#include "cdu/power.h"
#include "binding/host_calls.h"
#include "binding/sound_library.h"
#include "state/conversions.h"
#include "state/ins_state.h"

namespace {

constexpr std::uint8_t WPT_NUMBER_MAX = 99;

// Moves a control group to `chosen`: a click, then the chosen flag 1 and the others 0.
template <std::size_t N>
std::int32_t Select(InsState& s, std::uint8_t& chosen, std::uint8_t* const (&group)[N]) {
    if (chosen != 0) return 0;
    PlayClick(s);
    for (std::uint8_t* flag : group) *flag = 0;
    chosen = 1;
    return 0;
}

std::int32_t SelectPosition(InsState& s, std::uint8_t& chosen) {
    std::uint8_t* const group[] = {&s.sel_pos, &s.sel_wpt, &s.sel_dis_gs, &s.sel_hdg_time};
    return Select(s, chosen, group);
}

std::int32_t SelectSwitch(InsState& s, std::uint8_t& chosen) {
    std::uint8_t* const group[] = {&s.auto_mode, &s.man_mode};
    return Select(s, chosen, group);
}

void DisarmLastWpt(InsState& s) {
    s.last_wpt_armed = 0;
    s.last_wpt_limit = WPT_NUMBER_MAX;
}

void StepToWaypoint(InsState& s) {
    ++s.to_wpt;
    s.wpt_reload = 1;
    if (s.last_wpt_armed == 1 && s.to_wpt > s.last_wpt_limit) s.to_wpt = 1;
    if (s.last_wpt_armed == 0 && s.to_wpt > WPT_NUMBER_MAX) s.to_wpt = 1;
}

}  // namespace

void PlayClick(InsState& s) {
    if (s.click_sound_ok == 0) return;
    if (SoundPlay(s.click_sound_id, 0) != 0) return;
    // Playing failed: register once more (the old handle is not released) and try again.
    s.click_sound_ok =
        SoundRegisterRes(&s.click_sound_id, s.click_sound_resource, s.module_resource_handle);
    if (s.click_sound_ok == 1) SoundPlay(s.click_sound_id, 0);
}

std::int32_t HOSTCALL OnSelectPos(PixelPoint*, std::uint32_t) {
    InsState& s = ins_state;
    return SelectPosition(s, s.sel_pos);
}

std::int32_t HOSTCALL OnSelectWpt(PixelPoint*, std::uint32_t) {
    InsState& s = ins_state;
    return SelectPosition(s, s.sel_wpt);
}

std::int32_t HOSTCALL OnSelectDisGs(PixelPoint*, std::uint32_t) {
    InsState& s = ins_state;
    return SelectPosition(s, s.sel_dis_gs);
}

std::int32_t HOSTCALL OnSelectHdgTime(PixelPoint*, std::uint32_t) {
    InsState& s = ins_state;
    return SelectPosition(s, s.sel_hdg_time);
}

std::int32_t HOSTCALL OnAuto(PixelPoint*, std::uint32_t) {
    InsState& s = ins_state;
    return SelectSwitch(s, s.auto_mode);
}

std::int32_t HOSTCALL OnMan(PixelPoint*, std::uint32_t) {
    InsState& s = ins_state;
    return SelectSwitch(s, s.man_mode);
}

std::int32_t HOSTCALL OnHold(PixelPoint*, std::uint32_t) {
    InsState& s = ins_state;
    if (KeyLatched(s, KEY_HOLD)) return 0;
    LookupVar(&s.mv_ap_master);
    s.ap_master = LowByte(s.mv_ap_master.value);
    LookupVar(&s.mv_ap_hdg);
    s.ap_hdg_mode = LowByte(s.mv_ap_hdg.value);
    const bool engage =
        s.hold_engaged == 0 && s.ap_master == 1 && s.ap_hdg_mode == 1 && UnitPowered(s);
    s.hold_engaged = engage ? 1 : 0;
    LatchKey(s, KEY_HOLD);
    return 0;
}

std::int32_t HOSTCALL OnLastWpt(PixelPoint*, std::uint32_t) {
    InsState& s = ins_state;
    if (KeyLatched(s, KEY_LAST_WPT)) return 0;
    if (s.last_wpt_armed == 0 && UnitPowered(s)) {
        s.last_wpt_armed = 1;
        s.last_wpt_limit = s.to_wpt;
    } else {
        DisarmLastWpt(s);
    }
    LatchKey(s, KEY_LAST_WPT);
    return 0;
}

std::int32_t HOSTCALL OnWptInc(PixelPoint*, std::uint32_t) {
    InsState& s = ins_state;
    if (KeyLatched(s, KEY_WPT_INC)) return 0;
    if (s.set_mode == 0 && UnitPowered(s)) StepToWaypoint(s);
    // Every press that passes the latch disarms LAST WPT and frees its key at once.
    if (s.last_wpt_armed == 1) {
        s.key_latch[KEY_LAST_WPT] = 0;
        DisarmLastWpt(s);
    }
    LatchKey(s, KEY_WPT_INC);
    return 0;
}
