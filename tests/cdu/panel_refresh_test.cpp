// The display gauge's refresh: service ids, the entry blink, the key latch release (also when
// the host skips or rewinds ticks), and the image rules of lamps, keys, knob and switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cdu/mode_keys.h"
#include "panel/ins_elements.h"
#include "tests/cdu/cdu_fixture.h"
#include "tests/support/work_dir.h"

namespace {

// Every test here starts from the state `SetPower(1, 0)` leaves, before any refresh has run.
class PanelRefresh : public CduTest {
protected:
    PanelRefresh() { SetPower(1, 0); }
};

// The ids cover negatives, zero, neighbours of the handled ids and a far value. A refresh would
// read tokens, release the due latch, register the click sound or set images, so each of these
// staying untouched shows the id did nothing.
TEST_F(PanelRefresh, ServiceIdsOtherThanTwoSixAndTwelveDoNothing) {
    ins_state.key_latch[KEY_HOLD] = 1;
    // The release tick is the current tick, so any refresh would free the latch at once; its
    // staying at 1 below is the proof that none ran.
    ins_state.key_release[KEY_HOLD] = tick;
    ins_state.sel_pos = 1;
    const InsState before = ins_state;
    host.ClearRecords();
    for (std::int32_t id : {-1, 0, 1, 3, 4, 5, 7, 8, 10, 11, 13, 14, 100})
        InsGaugeCallback(chain.gauge(), id, 0x4000);
    EXPECT_TRUE(host.lookups().empty());
    EXPECT_EQ(ins_state.key_latch[KEY_HOLD], 1);
    EXPECT_EQ(ins_state.click_sound_ok, before.click_sound_ok);
    EXPECT_EQ(ins_state.module_resource_handle, before.module_resource_handle);
    EXPECT_EQ(FsSoundRegisteredCount(), 0);
    // The loop relies on the image enumerators from `E_HOLD_LAMP` to `E_MAN_KNOB` being
    // contiguous; every one of them must still be hidden.
    for (int k = E_HOLD_LAMP; k <= E_MAN_KNOB; ++k) EXPECT_TRUE(chain.Hidden(k)) << "E" << k;
}

// The host's main power token is 0 while the copy in `ins_state` is 1. The copy survives because
// the refresh looks up only token 364 (battery) and then token 1, in that order, and never the
// main power token.
TEST_F(PanelRefresh, ReadsBatteryAndTickButLeavesMainPowerAsTheDisplaysLeftIt) {
    host.Set(TOKEN_BATTERY_POWER, 257);
    host.Set(TOKEN_MAIN_POWER, 0);
    ins_state.main_power = 1;
    SetTick(4321);
    host.ClearRecords();
    Refresh();
    EXPECT_EQ(host.lookups(), (std::vector<std::uint32_t>{364, 1}));
    // A battery token of 257 must come out as 1.
    EXPECT_EQ(ins_state.batt_power, 1);
    EXPECT_EQ(ins_state.main_power, 1);
    EXPECT_EQ(ins_state.tick, 4321);
}

// In entry mode the blink runs in 18-tick periods: ticks 0 to 8 of a period are dark and 9 to 17
// show. `blink_deadline` holds the period's end. After 54 refreshes the third period, begun at
// T+36, ends at T+54.
TEST_F(PanelRefresh, EntryBlinkStartsEachSecondWithItsOffHalf) {
    ins_state.set_mode = 1;
    const std::int32_t start = tick;
    for (int i = 0; i < 54; ++i) {
        SetTick(start + i);
        Refresh();
        EXPECT_EQ(ins_state.blink_on, (i % 18) >= 9 ? 1 : 0) << "tick T+" << i;
    }
    EXPECT_EQ(ins_state.blink_deadline, start + 54);
    // Tick T+64 is 10 ticks into the period begun at T+54, so it falls in the visible half.
    Advance(10);                                // into the visible half
    ASSERT_EQ(ins_state.blink_on, 1);
    ins_state.set_mode = 0;
    // Leaving entry mode takes one refresh to put the echo out and disarm the blink, so a later
    // entry cannot inherit the running period.
    Advance(1);
    EXPECT_EQ(ins_state.blink_on, 0);
    EXPECT_EQ(ins_state.blink_armed, 0);
    ins_state.set_mode = 1;                     // re-entering starts with the off half again
    // The first refresh after re-entry, at `again`, starts a fresh period. Its 18th tick reaches
    // the deadline `again + 18` and starts a second period, which ends at `again + 36`.
    const std::int32_t again = tick + 1;
    for (int i = 0; i < 20; ++i) {
        Advance(1);
        EXPECT_EQ(ins_state.blink_on, i >= 9 && i < 18 ? 1 : 0) << "tick T'+" << i;
    }
    EXPECT_EQ(ins_state.blink_deadline, again + 36);
}

// A host that skips tick values or restarts its clock must not stop the blink.
struct BlinkCase {
    // The `name` field gives the instantiated test its suffix through `CaseName()`.
    const char* name;
    std::vector<std::int32_t> ticks;    // refreshes in entry mode, from the first
    std::int32_t visible_from;          // the last tick: the echo turns on, and not before
};

// Each list ends at the first tick where the echo shows. For example, in SkippedOntoTheDeadline,
// 100 starts a period ending at 118; landing exactly on 118 starts a new one, so the echo shows at
// 127. In ClockRestarted, tick 3 lies before the running period, so a period starts at 3 and the
// echo shows at 12.
const BlinkCase BLINK_CASES[] = {
    {"OneTickPerUpdate", {100, 101, 105, 108, 109}, 109},
    {"SkippedPastTheDeadline", {100, 104, 131, 135, 139, 140}, 140},
    {"SkippedOntoTheDeadline", {100, 104, 118, 126, 127}, 127},
    {"ClockRestarted", {1000, 1005, 3, 11, 12}, 12},
    {"ClockRestartedFarBack", {1000, 1012, 0, 8, 9}, 9},
};

class BlinkTicks : public PanelRefresh, public testing::WithParamInterface<BlinkCase> {};

TEST_P(BlinkTicks, EchoComesBackNineTicksIntoTheNewPeriod) {
    ins_state.set_mode = 1;
    const std::vector<std::int32_t>& ticks = GetParam().ticks;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        SetTick(ticks[i]);
        Refresh();
        const bool visible = ticks[i] == GetParam().visible_from;
        EXPECT_EQ(ins_state.blink_on, visible ? 1 : 0) << "tick " << ticks[i];
        if (visible) {
            // The deadline is the period's end, 9 ticks after the first visible tick.
            EXPECT_EQ(ins_state.blink_deadline, ticks[i] + 9);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BlinkTicks, testing::ValuesIn(BLINK_CASES), CaseName());

// A key pressed at `press` and refreshed at `ticks`: the refresh that releases it.
struct LatchCase {
    const char* name;
    std::int32_t press;
    std::vector<std::int32_t> ticks;
    // A key stays latched until the release tick, `press + 5`. Any later tick also frees it, as
    // 107 does after skipping 105, and so does a tick earlier than the press, as 999 does after a
    // press at 1000 or 0 does after a restart. Repeating the press tick never does.
    int released_at;                    // index into ticks; -1 for none
};

const LatchCase LATCH_CASES[] = {
    {"OneTickPerUpdate", 100, {100, 101, 102, 103, 104, 105}, 5},
    {"SameTickRepeated", 100, {100, 100, 100}, -1},
    {"SkippedTheReleaseTick", 100, {101, 103, 107}, 2},
    {"FarAhead", 100, {5000}, 0},
    {"ClockRestarted", 1000, {1001, 0}, 1},
    {"TickJustBeforeThePress", 1000, {999}, 0},
    {"NegativeTicks", -20, {-19, -16, -15}, 2},
};

class LatchTicks : public PanelRefresh, public testing::WithParamInterface<LatchCase> {};

TEST_P(LatchTicks, ReleasesOnceAndShowsThePressedKeyUntilThen) {
    const LatchCase& c = GetParam();
    SetTick(c.press);
    // The click latches CLEAR at `c.press` and sets its release tick to `press + 5`.
    Click(OnClear);
    for (std::size_t i = 0; i < c.ticks.size(); ++i) {
        SetTick(c.ticks[i]);
        Refresh();
        // Once released, the key stays released on every later refresh. After release,
        // `key_release` reads -1.
        const bool released = c.released_at >= 0 && static_cast<int>(i) >= c.released_at;
        EXPECT_EQ(ins_state.key_latch[KEY_CLEAR], released ? 0 : 1) << "tick " << c.ticks[i];
        EXPECT_EQ(ins_state.key_release[KEY_CLEAR], released ? -1 : c.press + 5);
        EXPECT_EQ(chain.Hidden(E_CLEAR_DOWN), released) << "tick " << c.ticks[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LatchTicks, testing::ValuesIn(LATCH_CASES), CaseName());

// A release tick of -1 marks a latch with no timed release. Neither positive, negative, huge nor
// restarted ticks may free it.
TEST_F(PanelRefresh, ReleaseTickMinusOneIsNeverReached) {
    ins_state.key_latch[KEY_HOLD] = 1;
    ins_state.key_release[KEY_HOLD] = -1;
    for (std::int32_t t : {0, 50, -5, 100000, -100000}) {
        SetTick(t);
        Refresh();
        EXPECT_EQ(ins_state.key_latch[KEY_HOLD], 1) << "tick " << t;
    }
}

// The keys whose pressed image shows exactly while they are latched.
struct PressedCase {
    const char* name;
    KeyIndex key;
    int element;
};

// The digit keys 1 to 8 are given by their `KeyIndex` values 7 to 14, between `KEY_0` and `KEY_9`.
const PressedCase PRESSED_CASES[] = {
    {"Hold", KEY_HOLD, E_HOLD_DOWN},          {"Insert", KEY_INSERT, E_INSERT_DOWN},
    {"WptInc", KEY_WPT_INC, E_WPT_INC_DOWN},  {"Clear", KEY_CLEAR, E_CLEAR_DOWN},
    {"Key0", KEY_0, E_KEY0_DOWN},             {"Key1", KeyIndex(7), E_KEY1_DOWN},
    {"Key2", KeyIndex(8), E_KEY2_DOWN},       {"Key3", KeyIndex(9), E_KEY3_DOWN},
    {"Key4", KeyIndex(10), E_KEY4_DOWN},      {"Key5", KeyIndex(11), E_KEY5_DOWN},
    {"Key6", KeyIndex(12), E_KEY6_DOWN},      {"Key7", KeyIndex(13), E_KEY7_DOWN},
    {"Key8", KeyIndex(14), E_KEY8_DOWN},      {"Key9", KEY_9, E_KEY9_DOWN},
};

class PressedKey : public PanelRefresh, public testing::WithParamInterface<PressedCase> {};

TEST_P(PressedKey, ShowsFromThePressToTheReleasingUpdate) {
    const PressedCase& c = GetParam();
    ins_state.key_latch[c.key] = 1;
    ins_state.key_release[c.key] = tick + 5;
    // The latch is due at `tick + 5`, so updates 1 to 4 show the pressed image and the fifth,
    // releasing update hides it. Every other down image from `E_HOLD_DOWN` to `E_KEY9_DOWN` must
    // stay hidden throughout.
    for (int i = 1; i <= 6; ++i) {
        Advance(1);
        EXPECT_EQ(chain.Hidden(c.element), i >= 5) << "update " << i;
        for (int k = E_HOLD_DOWN; k <= E_KEY9_DOWN; ++k) {
            if (k != c.element) {
                EXPECT_TRUE(chain.Hidden(k)) << "E" << k;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, PressedKey, testing::ValuesIn(PRESSED_CASES), CaseName());

// The SET pressed image does not go out with the latch: it stays shown for the whole entry. The
// lamp lights only on the update after the release.
TEST_F(PanelRefresh, SetKeyPressedWhileLatchedThenPressedAndLitForTheEntry) {
    Click(OnSet);
    for (int i = 1; i <= 4; ++i) {
        Advance(1);
        EXPECT_TRUE(chain.Shown(E_SET_DOWN));
        EXPECT_TRUE(chain.Hidden(E_SET_LAMP));
    }
    Advance(1);                                 // releasing update: lamp tests ran before it
    EXPECT_TRUE(chain.Shown(E_SET_DOWN));
    EXPECT_TRUE(chain.Hidden(E_SET_LAMP));
    Advance(1);
    EXPECT_TRUE(chain.Shown(E_SET_DOWN));
    EXPECT_TRUE(chain.Shown(E_SET_LAMP));
}

TEST_F(PanelRefresh, InsertThatEndsTheEntryPutsOutBothSetImages) {
    // The INSERT that completes the entry writes the waypoint file, so the test works in a scratch
    // directory.
    WorkDir dir;
    Type(OnSet);
    Advance(1);
    // Position 16 is where a full entry ends, so this INSERT closes entry mode instead of being
    // refused.
    ins_state.entry_pos = 16;
    Click(OnInsert);
    Advance(1);
    EXPECT_TRUE(chain.Hidden(E_SET_DOWN));
    EXPECT_TRUE(chain.Hidden(E_SET_LAMP));
}

TEST_F(PanelRefresh, LastWptImagesFollowItsArmingAndItsLatch) {
    Click(OnLastWpt);
    Advance(1);
    EXPECT_TRUE(chain.Shown(E_LAST_WPT_DOWN));
    EXPECT_TRUE(chain.Hidden(E_LAST_WPT_LAMP));
    SetTick(tick + 1);
    Click(OnWptInc);                            // disarms and frees LAST WPT at once
    Advance(1);
    EXPECT_TRUE(chain.Hidden(E_LAST_WPT_DOWN));
    EXPECT_TRUE(chain.Hidden(E_LAST_WPT_LAMP));
    // Five updates let the latches from the earlier clicks run out, so the next press starts
    // clean.
    Advance(5);
    Type(OnLastWpt);
    Advance(1);
    EXPECT_TRUE(chain.Shown(E_LAST_WPT_DOWN));    // armed and released: pressed and lit
    EXPECT_TRUE(chain.Shown(E_LAST_WPT_LAMP));
}

struct KnobCase {
    const char* name;
    // This member pointer names which of the four selector fields the case sets to 1.
    std::uint8_t InsState::*position;
    std::uint8_t man;
    int shown_knob;                             // one of the four knob images
};

const KnobCase KNOB_CASES[] = {
    {"WptAuto", &InsState::sel_wpt, 0, E_KNOB_WPT},
    {"PosAuto", &InsState::sel_pos, 0, E_KNOB_POS},
    {"HdgTimeMan", &InsState::sel_hdg_time, 1, E_KNOB_HDG_TIME},
    {"DisGsMan", &InsState::sel_dis_gs, 1, E_KNOB_DIS_GS},
};

class Knob : public PanelRefresh, public testing::WithParamInterface<KnobCase> {};

TEST_P(Knob, OnlyTheSelectedKnobAndSwitchImagesShow) {
    const KnobCase& c = GetParam();
    // The first refresh shows the images of the load-time WPT and AUTO settings. The second must
    // hide them when the case selects otherwise.
    Refresh();                                  // from the load-time WPT and AUTO
    ins_state.sel_wpt = 0;
    // `sel_wpt` is cleared first so that only the case's position is set, even when that position
    // is `sel_wpt` itself.
    ins_state.*c.position = 1;
    ins_state.auto_mode = c.man == 1 ? 0 : 1;
    ins_state.man_mode = c.man;
    Refresh();
    for (int k : {E_KNOB_WPT, E_KNOB_POS, E_KNOB_HDG_TIME, E_KNOB_DIS_GS})
        EXPECT_EQ(chain.Shown(k), k == c.shown_knob) << "E" << k;
    EXPECT_EQ(chain.Shown(E_AUTO_KNOB), c.man == 0);
    EXPECT_EQ(chain.Shown(E_MAN_KNOB), c.man == 1);
}

INSTANTIATE_TEST_SUITE_P(Positions, Knob, testing::ValuesIn(KNOB_CASES), CaseName());

// Lamps: 'S' shown, 'H' hidden, '=' left as it was.
struct LampCase {
    const char* name;
    double battery;             // token 364
    // Main power here is only `ins_state.main_power`. The host's main power token is held at 0,
    // and the refresh never reads it.
    std::uint8_t main;          // the copy the displays left
    std::uint8_t hold;
    std::uint8_t ete_hours;
    double ete_minutes;
    double gs_kt;
    char hold_lamp, bat_lamp, alert_lamp;
};

// The BAT lamp lights only with battery 1 and main copy 0; a main copy of 2 leaves it as it was. A
// battery value of 2 leaves all three lamps unchanged. ALERT shows at 1.5 minutes and 250 kt. It
// goes dark at 2.0 minutes, at 0 kt or with any whole hour left, and is left as it was at exactly
// 1 kt.
const LampCase LAMP_CASES[] = {
    {"BatteryAlone", 1, 0, 1, 0, 1.5, 250, 'S', 'S', 'S'},
    {"BatteryAndMain", 1, 1, 1, 0, 1.5, 250, 'S', 'H', 'S'},
    {"MainAlone", 0, 1, 1, 0, 1.5, 250, 'S', 'H', 'S'},
    {"Off", 0, 0, 1, 0, 1.5, 250, 'H', 'H', 'H'},
    {"HoldNotEngaged", 1, 0, 0, 0, 1.5, 250, 'H', 'S', 'S'},
    {"AlertAircraftStopped", 1, 0, 1, 0, 1.5, 0, 'S', 'S', 'H'},
    {"AlertTwoMinutesLeft", 1, 0, 1, 0, 2.0, 250, 'S', 'S', 'H'},
    {"AlertHoursLeft", 0, 1, 1, 1, 0.5, 250, 'S', 'H', 'H'},
    {"AlertGroundSpeedExactlyOne", 1, 0, 1, 0, 1.5, 1.0, 'S', 'S', '='},
    {"BatteryTwo", 2, 0, 1, 0, 1.5, 250, '=', '=', '='},
    {"BatteryOneMainCopyTwo", 1, 2, 1, 0, 1.5, 250, 'S', '=', 'S'},
};

class Lamps : public PanelRefresh, public testing::WithParamInterface<LampCase> {};

TEST_P(Lamps, FollowHoldPowerAndTimeToGo) {
    const LampCase& c = GetParam();
    // Each case runs once from dark lamps and once from lit ones, because only the pair tells '='
    // apart from 'S' or 'H'.
    for (bool start_shown : {false, true}) {
        SCOPED_TRACE(start_shown ? "lamps lit before" : "lamps dark before");
        // A fresh chain per pass keeps images from the first pass out of the second.
        ElementChain fresh;
        ins_state.hold_engaged = c.hold;
        ins_state.ete_whole_hours = c.ete_hours;
        ins_state.ete_minutes = c.ete_minutes;
        ins_state.gs_kt = c.gs_kt;
        ins_state.main_power = c.main;
        host.Set(TOKEN_BATTERY_POWER, c.battery);
        host.Set(TOKEN_MAIN_POWER, 0);
        const int lamps[] = {E_HOLD_LAMP, E_BAT_LAMP, E_ALERT_LAMP};
        if (start_shown)
            for (int k : lamps) fresh.Show(k);
        // The callback is called straight on the fresh chain, so only its images are checked, not
        // the fixture's chain.
        InsGaugeCallback(fresh.gauge(), SERVICE_PRE_UPDATE, 0);
        const char expected[] = {c.hold_lamp, c.bat_lamp, c.alert_lamp};
        for (int i = 0; i < 3; ++i) {
            const bool shown = expected[i] == 'S' || (expected[i] == '=' && start_shown);
            EXPECT_EQ(fresh.Shown(lamps[i]), shown) << "E" << lamps[i];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Lamps, testing::ValuesIn(LAMP_CASES), CaseName());

TEST_F(PanelRefresh, PendingImportRunsFirstAndTheRefreshGoesOn) {
    WorkDir dir;
    dir.Write("PLAN.PLN",
              "[flightplan]\n"
              "title=one waypoint\n"
              "waypoint.1=ALPHA, N47* 26.98', W122* 18.50',\n");
    // The import runs only when this flag is set. The HOLD latch is due now, so its release shows
    // that the rest of the refresh ran after the import.
    ins_state.plan_import_pending = 1;
    ins_state.key_latch[KEY_HOLD] = 1;
    ins_state.key_release[KEY_HOLD] = tick;
    Refresh();
    // The stored values are radians: 47°26.98' N is 47.44967° times π/180, giving 0.82815289. West
    // longitude is stored positive: 122°18.50' becomes 2.13468313.
    EXPECT_EQ(dir.Read("WAYPOINTS.DAT"), "1 0.82815289 2.13468313\n");
    EXPECT_EQ(ins_state.plan_import_pending, 0);
    // The import must leave no temporary file behind.
    EXPECT_FALSE(dir.Exists("WPOINTS.TMP"));
    EXPECT_EQ(ins_state.key_latch[KEY_HOLD], 0);
    EXPECT_TRUE(chain.Shown(E_KNOB_WPT));
    dir.Write("PLAN.PLN", "waypoint.1=BRAVO, S10* 00.00', E020* 00.00',\n");
    // The plan file is changed but the flag is now 0, so `WAYPOINTS.DAT` must keep the first
    // import.
    Refresh();                                  // no request: no import
    EXPECT_EQ(dir.Read("WAYPOINTS.DAT"), "1 0.82815289 2.13468313\n");
}

}  // namespace
