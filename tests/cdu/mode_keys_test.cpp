// Mode controls: the selector and the AUTO/MAN switch with their click, HOLD, LAST WPT and
// WPT INC with their latch.
#include <gtest/gtest.h>

#include <string>

#include "cdu/mode_keys.h"
#include "tests/cdu/cdu_fixture.h"

namespace {

// A nonzero module handle; NoModuleHandleNoSound shows that 0 gives no click sound.
constexpr std::uintptr_t MODULE_HANDLE = 0x4000;

using Flag = std::uint8_t InsState::*;

struct SelectCase {
    const char* name;
    MouseOperation operation;
    Flag chosen;
    Flag start;                 // the group's setting before the click
    // AUTO/MAN has only two members, so its last two slots are null and are skipped.
    Flag group[4];              // the whole group, null-padded
};

// Each case starts the group on a different member than the one clicked, so every click is a real
// move.
const SelectCase SELECT_CASES[] = {
    {"Pos", OnSelectPos, &InsState::sel_pos, &InsState::sel_wpt,
     {&InsState::sel_pos, &InsState::sel_wpt, &InsState::sel_dis_gs, &InsState::sel_hdg_time}},
    {"Wpt", OnSelectWpt, &InsState::sel_wpt, &InsState::sel_dis_gs,
     {&InsState::sel_pos, &InsState::sel_wpt, &InsState::sel_dis_gs, &InsState::sel_hdg_time}},
    {"DisGs", OnSelectDisGs, &InsState::sel_dis_gs, &InsState::sel_hdg_time,
     {&InsState::sel_pos, &InsState::sel_wpt, &InsState::sel_dis_gs, &InsState::sel_hdg_time}},
    {"HdgTime", OnSelectHdgTime, &InsState::sel_hdg_time, &InsState::sel_pos,
     {&InsState::sel_pos, &InsState::sel_wpt, &InsState::sel_dis_gs, &InsState::sel_hdg_time}},
    {"Auto", OnAuto, &InsState::auto_mode, &InsState::man_mode,
     {&InsState::auto_mode, &InsState::man_mode, nullptr, nullptr}},
    {"Man", OnMan, &InsState::man_mode, &InsState::auto_mode,
     {&InsState::auto_mode, &InsState::man_mode, nullptr, nullptr}},
};

class Selector : public CduTest, public testing::WithParamInterface<SelectCase> {
protected:
    // Installing the gauge registers the click sound, so clicks can be counted.
    Selector() { InsGaugeCallback(chain.gauge(), SERVICE_PRE_INSTALL, MODULE_HANDLE); }

    // Clears every member of the group, then sets only the start member.
    void Start(const SelectCase& c) {
        for (Flag flag : c.group)
            if (flag != nullptr) ins_state.*flag = 0;
        ins_state.*c.start = 1;
    }

    void ExpectOnly(const SelectCase& c) {
        for (Flag flag : c.group) {
            if (flag != nullptr) {
                EXPECT_EQ(ins_state.*flag, flag == c.chosen ? 1 : 0);
            }
        }
    }
};

// Each pass, powered and then unpowered, resets the sound counts and installs again, so the count
// of 1 belongs to that pass's click alone.
TEST_P(Selector, MovesTheGroupWithOneClickEvenUnpowered) {
    const SelectCase& c = GetParam();
    for (double power : {1.0, 0.0}) {
        SetPower(power, 0);
        Start(c);
        FsSoundReset();
        InsGaugeCallback(chain.gauge(), SERVICE_PRE_INSTALL, MODULE_HANDLE);
        EXPECT_EQ(Click(c.operation), 0);
        ExpectOnly(c);
        EXPECT_EQ(FsSoundClickCount(), 1);
    }
}

// Records are cleared after the first click, so the empty lookups belong to the repeat click
// alone; a repeat also latches neither HOLD nor WPT INC.
TEST_P(Selector, ReselectingIsSilentAndChangesNothing) {
    const SelectCase& c = GetParam();
    Start(c);
    Click(c.operation);
    host.ClearRecords();
    Click(c.operation);
    ExpectOnly(c);
    EXPECT_EQ(FsSoundClickCount(), 1);
    EXPECT_TRUE(host.lookups().empty());
    EXPECT_EQ(ins_state.key_latch[KEY_HOLD] + ins_state.key_latch[KEY_WPT_INC], 0);
}

INSTANTIATE_TEST_SUITE_P(Controls, Selector, testing::ValuesIn(SELECT_CASES), CaseName());

class ModeKeys : public CduTest {
protected:
    ModeKeys() { SetPower(1, 0); }
};

struct HoldCase {
    const char* name;
    double ap_master;
    double ap_heading;
    double battery;
    std::uint8_t before;
    std::uint8_t after;
};

// Inputs are cast to uint8_t: 1.5 and 1.99 become 1 and engage, while 2 is not 1 and does not
// engage. From an engaged state, HOLD always disengages.
const HoldCase HOLD_CASES[] = {
    {"EngagesWithBothInputsAndPower", 1, 1, 1, 0, 1},
    {"StaysOffWithoutHeadingInput", 1, 0, 1, 0, 0},
    {"StaysOffWithoutMasterInput", 0, 1, 1, 0, 0},
    {"StaysOffUnpowered", 1, 1, 0, 0, 0},
    {"InputTwoIsNotOne", 2, 1, 1, 0, 0},
    {"InputTruncatedToOne", 1.5, 1.99, 1, 0, 1},
    {"DisengagesWhateverTheInputs", 1, 1, 1, 1, 0},
    {"DisengagesUnpowered", 0, 0, 0, 1, 0},
};

class Hold : public ModeKeys, public testing::WithParamInterface<HoldCase> {};

TEST_P(Hold, EngagesOnlyFromOffWithInputsAndPowerAndAlwaysLatches) {
    const HoldCase& c = GetParam();
    SetPower(c.battery, 0);
    host.Set(TOKEN_AP_MASTER, c.ap_master);
    host.Set(TOKEN_AP_HEADING, c.ap_heading);
    ins_state.hold_engaged = c.before;
    Click(OnHold);
    EXPECT_EQ(ins_state.hold_engaged, c.after);
    // The host inputs are stored in ins_state truncated to uint8_t.
    EXPECT_EQ(ins_state.ap_master, static_cast<std::uint8_t>(c.ap_master));
    EXPECT_EQ(ins_state.ap_hdg_mode, static_cast<std::uint8_t>(c.ap_heading));
    EXPECT_EQ(ins_state.key_latch[KEY_HOLD], 1);
    EXPECT_EQ(ins_state.key_release[KEY_HOLD], tick + 5);
}

INSTANTIATE_TEST_SUITE_P(Cases, Hold, testing::ValuesIn(HOLD_CASES), CaseName());

// All three keys are pressed once, then pressed again 4 ticks later, still inside their 5-tick
// latch. The repeats must read nothing from the host and change no state.
TEST_F(ModeKeys, LatchedKeysIgnorePressesWithoutReadingAnything) {
    host.Set(TOKEN_AP_MASTER, 1);
    host.Set(TOKEN_AP_HEADING, 1);
    for (MouseOperation key : {OnWptInc, OnLastWpt, OnHold}) Click(key);
    const InsState before = ins_state;
    host.ClearRecords();
    SetTick(tick + 4);
    for (MouseOperation key : {OnHold, OnLastWpt, OnWptInc}) Click(key);
    EXPECT_TRUE(host.lookups().empty());
    EXPECT_EQ(ins_state.hold_engaged, before.hold_engaged);
    EXPECT_EQ(ins_state.to_wpt, before.to_wpt);
    EXPECT_EQ(ins_state.last_wpt_armed, before.last_wpt_armed);
    EXPECT_EQ(ins_state.tick, before.tick);
}

TEST_F(ModeKeys, HoldPressedAgainAfterReleaseDisengages) {
    host.Set(TOKEN_AP_MASTER, 1);
    host.Set(TOKEN_AP_HEADING, 1);
    Type(OnHold);
    EXPECT_EQ(ins_state.hold_engaged, 1);
    Type(OnHold);
    EXPECT_EQ(ins_state.hold_engaged, 0);
}

// Stepping past 99 wraps to 1 and asks for a waypoint reload.
TEST_F(ModeKeys, WptIncWrapsAfter99) {
    ins_state.to_wpt = 99;
    ins_state.wpt_reload = 0;
    Click(OnWptInc);
    EXPECT_EQ(ins_state.to_wpt, 1);
    EXPECT_EQ(ins_state.wpt_reload, 1);
    EXPECT_EQ(ins_state.key_release[KEY_WPT_INC], tick + 5);
}

// Eleven calls one tick apart against a 5-tick latch step at ticks 0, 5 and 10, so 4 becomes 7.
TEST_F(ModeKeys, WptIncHeldDownStepsOncePerFiveTicks) {
    ins_state.to_wpt = 4;
    for (int call = 0; call < 11; ++call) {   // the host repeats the call each tick
        Click(OnWptInc);
        Advance(1);
    }
    EXPECT_EQ(ins_state.to_wpt, 4 + 3);         // ticks 0, 5 and 10
}

// LAST WPT arms with the limit set to the current to_wpt, 5. WPT INC at the limit then wraps to 1,
// disarms, restores the limit of 99 and frees the LAST WPT latch even though it has not run out.
TEST_F(ModeKeys, LastWptMarksTheRoutesEnd) {
    ins_state.to_wpt = 5;
    Click(OnLastWpt);
    EXPECT_EQ(ins_state.last_wpt_armed, 1);
    EXPECT_EQ(ins_state.last_wpt_limit, 5);
    SetTick(tick + 2);                          // LAST WPT still latched
    Click(OnWptInc);
    EXPECT_EQ(ins_state.to_wpt, 1);
    EXPECT_EQ(ins_state.last_wpt_armed, 0);
    EXPECT_EQ(ins_state.last_wpt_limit, 99);
    EXPECT_EQ(ins_state.key_latch[KEY_LAST_WPT], 0);   // freed at once
    EXPECT_EQ(ins_state.key_release[KEY_LAST_WPT], tick - 2 + 5);   // left as it was
    Advance(5);
    Click(OnWptInc);
    EXPECT_EQ(ins_state.to_wpt, 2);
}

TEST_F(ModeKeys, LastWptPressedTwiceArmsThenDisarms) {
    ins_state.to_wpt = 7;
    Type(OnLastWpt);
    EXPECT_EQ(ins_state.last_wpt_armed, 1);
    Type(OnLastWpt);
    EXPECT_EQ(ins_state.last_wpt_armed, 0);
    EXPECT_EQ(ins_state.last_wpt_limit, 99);
}

// Without power, LAST WPT disarms instead of arming, and restores the limit of 99.
TEST_F(ModeKeys, LastWptUnpoweredDisarmsAndLatches) {
    ins_state.last_wpt_armed = 1;
    ins_state.last_wpt_limit = 4;
    SetPower(0, 0);
    Click(OnLastWpt);
    EXPECT_EQ(ins_state.last_wpt_armed, 0);
    EXPECT_EQ(ins_state.last_wpt_limit, 99);
    EXPECT_EQ(ins_state.key_latch[KEY_LAST_WPT], 1);
}

struct NoStepCase {
    const char* name;
    std::uint8_t set_mode;
    double battery;
};

const NoStepCase NO_STEP_CASES[] = {{"InEntryMode", 1, 1}, {"Unpowered", 0, 0}};

class WptIncWithoutStep : public ModeKeys, public testing::WithParamInterface<NoStepCase> {};

// Open entry mode or no power stops the step and the reload. Even so, WPT INC disarms LAST WPT,
// frees its latch and latches itself.
TEST_P(WptIncWithoutStep, StillLatchesAndDisarmsLastWpt) {
    SetPower(GetParam().battery, 0);
    ins_state.set_mode = GetParam().set_mode;
    ins_state.to_wpt = 5;
    ins_state.wpt_reload = 0;
    ins_state.last_wpt_armed = 1;
    ins_state.last_wpt_limit = 5;
    ins_state.key_latch[KEY_LAST_WPT] = 1;
    Click(OnWptInc);
    EXPECT_EQ(ins_state.to_wpt, 5);
    EXPECT_EQ(ins_state.wpt_reload, 0);
    EXPECT_EQ(ins_state.last_wpt_armed, 0);
    EXPECT_EQ(ins_state.last_wpt_limit, 99);
    EXPECT_EQ(ins_state.key_latch[KEY_LAST_WPT], 0);
    EXPECT_EQ(ins_state.key_latch[KEY_WPT_INC], 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, WptIncWithoutStep, testing::ValuesIn(NO_STEP_CASES), CaseName());

// The click through the stand-in sound library: registered at install, released at kill.
class ClickSound : public CduTest {
protected:
    void Install(std::uintptr_t module = MODULE_HANDLE) {
        InsGaugeCallback(chain.gauge(), SERVICE_PRE_INSTALL, module);
    }
};

// AUTO is clicked twice and the second is a silent reselect, so seven moves give six clicks.
TEST_F(ClickSound, InstallRegistersAndEveryMoveClicks) {
    Install();
    EXPECT_EQ(ins_state.click_sound_ok, 1);
    EXPECT_EQ(ins_state.module_resource_handle, static_cast<std::intptr_t>(MODULE_HANDLE));
    EXPECT_EQ(FsSoundRegisteredCount(), 1);
    for (MouseOperation control : {OnSelectPos, OnSelectDisGs, OnSelectHdgTime, OnSelectWpt,
                                   OnMan, OnAuto, OnAuto})
        Click(control);
    EXPECT_EQ(FsSoundClickCount(), 6);
    for (MouseOperation key : {OnHold, OnLastWpt, OnWptInc, OnSet}) Click(key);
    EXPECT_EQ(FsSoundClickCount(), 6);          // the keys are silent
}

// Kill frees the registration but leaves click_sound_ok at 1.
TEST_F(ClickSound, KillReleasesAndKeepsTheResult) {
    Install();
    InsGaugeCallback(chain.gauge(), SERVICE_PRE_KILL, 0);
    EXPECT_EQ(FsSoundRegisteredCount(), 0);
    EXPECT_EQ(ins_state.click_sound_ok, 1);
}

// After kill, the old handle fails to play, so the click registers once more and plays.
TEST_F(ClickSound, FailedPlayRegistersOnceMoreAndPlays) {
    Install();
    InsGaugeCallback(chain.gauge(), SERVICE_PRE_KILL, 0);   // the handle no longer plays
    Click(OnSelectPos);
    EXPECT_EQ(FsSoundClickCount(), 1);
    EXPECT_EQ(FsSoundRegisteredCount(), 1);
    EXPECT_EQ(ins_state.click_sound_ok, 1);
}

// When play fails, the click registers again without releasing the old handle, so two are
// registered and nothing is heard.
TEST_F(ClickSound, FailedPlayKeepsTheOldHandleRegistered) {
    Install();
    FsSoundSetMode(FSSOUND_NO_PLAY);
    Click(OnSelectPos);
    EXPECT_EQ(FsSoundClickCount(), 0);
    EXPECT_EQ(FsSoundRegisteredCount(), 2);
    EXPECT_EQ(ins_state.click_sound_ok, 1);
}

// A registration that fails at install is never retried, even once registration works again. The
// controls still move.
TEST_F(ClickSound, FailedRegistrationLeavesTheControlsSilentForGood) {
    FsSoundSetMode(FSSOUND_NO_REGISTER);
    Install();
    EXPECT_EQ(ins_state.click_sound_ok, 0);
    FsSoundSetMode(FSSOUND_OK);                 // no second attempt is made
    Click(OnSelectPos);
    Click(OnMan);
    EXPECT_EQ(ins_state.sel_pos, 1);
    EXPECT_EQ(ins_state.man_mode, 1);
    EXPECT_EQ(FsSoundClickCount(), 0);
    EXPECT_EQ(FsSoundRegisteredCount(), 0);
}

// After kill, a failed play whose re-registration also fails clears click_sound_ok, and later
// clicks stay silent.
TEST_F(ClickSound, FailedPlayAndFailedRegistrationStopTheSound) {
    Install();
    InsGaugeCallback(chain.gauge(), SERVICE_PRE_KILL, 0);
    FsSoundSetMode(FSSOUND_NO_REGISTER);
    Click(OnSelectPos);
    EXPECT_EQ(ins_state.click_sound_ok, 0);
    FsSoundSetMode(FSSOUND_OK);
    Click(OnSelectWpt);
    EXPECT_EQ(FsSoundClickCount(), 0);
}

TEST_F(ClickSound, NoModuleHandleNoSound) {
    Install(0);
    EXPECT_EQ(ins_state.click_sound_ok, 0);
}

// Install after kill registers again, so only one handle is registered and it plays.
TEST_F(ClickSound, ReinstallRegistersAnew) {
    Install();
    InsGaugeCallback(chain.gauge(), SERVICE_PRE_KILL, 0);
    Install();
    EXPECT_EQ(FsSoundRegisteredCount(), 1);
    Click(OnSelectPos);
    EXPECT_EQ(FsSoundClickCount(), 1);
}

}  // namespace
