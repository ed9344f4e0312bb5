// The key latch and the entry blink under the host's clock. Random presses of every key with a
// tick that steps by one, skips ahead, stands still and goes back: no key stays latched once
// the clock has moved 5 ticks forward since its press, and the blink keeps its one-second
// period (9 ticks off, 9 on) wherever the clock steps normally. With a clock that steps by one,
// latches and blink follow the exact-equality tables tick for tick.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "cdu/keypad.h"
#include "cdu/mode_keys.h"
#include "module/linkage.h"
#include "panel/ins_gauge_callback.h"
#include "host/gauge_records.h"
#include "state/ins_state.h"
#include "tests/support/case_name.h"
#include "tests/support/fake_host.h"
#include "tests/support/work_dir.h"

namespace {

struct Key {
    KeyIndex index;
    MouseOperation press;
};

const Key KEYS[] = {
    {KEY_HOLD, OnHold},   {KEY_SET, OnSet},         {KEY_INSERT, OnInsert},
    {KEY_LAST_WPT, OnLastWpt}, {KEY_WPT_INC, OnWptInc}, {KEY_CLEAR, OnClear},
    {static_cast<KeyIndex>(KEY_0 + 0), OnKey0}, {static_cast<KeyIndex>(KEY_0 + 1), OnKey1},
    {static_cast<KeyIndex>(KEY_0 + 2), OnKey2}, {static_cast<KeyIndex>(KEY_0 + 3), OnKey3},
    {static_cast<KeyIndex>(KEY_0 + 4), OnKey4}, {static_cast<KeyIndex>(KEY_0 + 5), OnKey5},
    {static_cast<KeyIndex>(KEY_0 + 6), OnKey6}, {static_cast<KeyIndex>(KEY_0 + 7), OnKey7},
    {static_cast<KeyIndex>(KEY_0 + 8), OnKey8}, {static_cast<KeyIndex>(KEY_0 + 9), OnKey9},
};

constexpr std::uint32_t SEEDS[] = {1, 7, 42, 1234, 99991, 271828, 314159, 8675309};
constexpr int STEPS = 2500;
constexpr std::int32_t LATCH_TICKS = 5;
constexpr std::int32_t BLINK_HALF = 9;

std::string SeedName(std::uint32_t seed) {
    return "Seed" + std::to_string(seed);
}

class ClockTest : public testing::TestWithParam<std::uint32_t> {
protected:
    ClockTest() : random(GetParam()) {
        host.Set(TOKEN_BATTERY_POWER, 1);
        host.Set(TOKEN_MAIN_POWER, 1);
        host.Set(TOKEN_AP_MASTER, 1);
        host.Set(TOKEN_AP_HEADING, 1);
        SetTick(1000);
        Refresh();
    }

    void SetTick(std::int64_t value) {
        tick = value;
        host.Set(TOKEN_TICK, static_cast<double>(value));
    }

    void Refresh() {
        GaugeHeader* ins = Linkage.gauges[0];
        ins->callback(ins, SERVICE_PRE_UPDATE, 0);
    }

    // A key at random, one press in three steps.
    const Key* MaybeKey() {
        if (std::uniform_int_distribution<int>(0, 2)(random) != 0) return nullptr;
        return &KEYS[std::uniform_int_distribution<std::size_t>(0, std::size(KEYS) - 1)(random)];
    }

    // A step of a clock out of step: a skip, a stand-still, a step back, a restart at 0 or,
    // now and then, one tick after all.
    std::int64_t UnsteadyStep() {
        const int kind = std::uniform_int_distribution<int>(0, 9)(random);
        std::int64_t delta = 1;
        if (kind <= 2) delta = std::uniform_int_distribution<int>(2, 30)(random);
        if (kind == 3 || kind == 4) delta = 0;
        if (kind >= 5 && kind <= 7) delta = -std::uniform_int_distribution<int>(1, 12)(random);
        if (kind == 8) delta = -tick;
        return tick + delta < 0 ? 0 : delta;
    }

    static void Press(const Key& key) {
        PixelPoint point{1, 1};
        key.press(&point, MOUSE_LEFT_SINGLE);
    }

    WorkDir dir;            // an INSERT of a complete entry writes the waypoint file
    FakeHost host;
    std::mt19937 random;
    std::int64_t tick = 0;
};

using ClockProperty = ClockTest;

TEST_P(ClockProperty, LatchesEndWithin5ForwardTicksAndBlinkKeepsItsPeriod) {
    std::array<std::int64_t, KEY_COUNT> forward;    // forward ticks since the press; -1: free
    forward.fill(-1);
    int normal_steps = 0;           // consecutive one-tick steps, entry mode open throughout
    std::int64_t last_flip = -1;    // tick of the last blink change in this normal stretch
    std::uint8_t blink = ins_state.blink_on;
    int latched_checks = 0;
    int flips_checked = 0;
    bool steady = false;            // the clock steps by one through this phase
    int phase_left = 0;

    for (int step = 0; step < STEPS; ++step) {
        if (phase_left == 0) {
            steady = !steady;
            phase_left = steady ? std::uniform_int_distribution<int>(20, 90)(random)
                                : std::uniform_int_distribution<int>(1, 8)(random);
        }
        --phase_left;
        const std::int64_t delta = steady ? 1 : UnsteadyStep();
        SetTick(tick + delta);
        for (std::int64_t& moved : forward) {
            if (moved >= 0 && delta > 0) moved += delta;
        }

        const std::uint8_t mode_before = ins_state.set_mode;
        Refresh();
        for (int k = 0; k < KEY_COUNT; ++k) {
            if (ins_state.key_latch[k] == 0) {
                forward[k] = -1;
                continue;
            }
            ++latched_checks;
            ASSERT_LT(forward[k], LATCH_TICKS)
                << "key " << k << " still latched at tick " << tick << ", step " << step;
        }

        const bool normal = delta == 1 && mode_before == 1 && ins_state.set_mode == 1;
        normal_steps = normal ? normal_steps + 1 : 0;
        if (normal_steps == 0) last_flip = -1;
        if (normal_steps > 0 && ins_state.blink_on != blink) {
            // After two periods of normal steps the phase no longer depends on what came before.
            if (normal_steps >= 2 * BLINK_HALF + BLINK_HALF && last_flip >= 0) {
                ++flips_checked;
                ASSERT_EQ(tick - last_flip, BLINK_HALF) << "tick " << tick << ", step " << step;
            }
            last_flip = tick;
        }
        if (normal_steps >= 4 * BLINK_HALF) {
            ASSERT_GE(last_flip, 0) << "no blink change in " << normal_steps << " normal steps";
            ASSERT_LT(tick - last_flip, BLINK_HALF) << "the blink stopped at tick " << tick;
        }
        blink = ins_state.blink_on;

        if (const Key* key = MaybeKey()) {
            const bool was_latched = ins_state.key_latch[key->index] != 0;
            Press(*key);
            if (!was_latched && ins_state.key_latch[key->index] != 0) forward[key->index] = 0;
        }
    }
    // The walk reached the cases it is about.
    EXPECT_GT(latched_checks, 100);
    EXPECT_GT(flips_checked, 0);
}

// The latch and blink tables with exact equality against the tick, as the panel refresh and
// the key latch define them for a host that calls once per tick.
struct TableModel {
    std::int32_t latch[KEY_COUNT] = {};
    std::int32_t release[KEY_COUNT] = {};
    std::uint8_t blink_armed = 0;
    std::uint8_t blink_on = 0;
    std::int32_t deadline = 0;

    void Refresh(std::int32_t t, std::uint8_t set_mode) {
        if (set_mode == 1) {
            if (blink_armed == 0) {
                deadline = t + 18;
                blink_armed = 1;
            }
            if (deadline - 9 == t) blink_on = 1;
            if (deadline == t) {
                blink_on = 0;
                deadline = t + 18;
            }
        } else {
            blink_on = 0;
            blink_armed = 0;
        }
        for (int k = 0; k < KEY_COUNT; ++k) {
            if (t == release[k]) {
                latch[k] = 0;
                release[k] = -1;
            }
        }
    }

    void Press(KeyIndex key, std::int32_t t, bool refused_unlatched, bool last_wpt_armed) {
        if (latch[key] != 0 || refused_unlatched) return;
        if (key == KEY_WPT_INC && last_wpt_armed) latch[KEY_LAST_WPT] = 0;
        latch[key] = 1;
        release[key] = t + LATCH_TICKS;
    }
};

void ExpectUnitMatches(const TableModel& model, int step) {
    for (int k = 0; k < KEY_COUNT; ++k) {
        ASSERT_EQ(ins_state.key_latch[k], model.latch[k]) << "key " << k << ", step " << step;
        ASSERT_EQ(ins_state.key_release[k], model.release[k]) << "key " << k << ", step " << step;
    }
    ASSERT_EQ(ins_state.blink_armed, model.blink_armed) << "step " << step;
    ASSERT_EQ(ins_state.blink_on, model.blink_on) << "step " << step;
    if (model.blink_armed == 1) {
        ASSERT_EQ(ins_state.blink_deadline, model.deadline) << "step " << step;
    }
}

using ClockTables = ClockTest;

TEST_P(ClockTables, OneTickStepsFollowTheLatchAndBlinkTables) {
    TableModel model;
    model.Refresh(static_cast<std::int32_t>(tick), ins_state.set_mode);
    ExpectUnitMatches(model, -1);
    int presses = 0;
    int blink_ons = 0;
    for (int step = 0; step < STEPS; ++step) {
        SetTick(tick + 1);
        const std::uint8_t set_mode = ins_state.set_mode;
        Refresh();
        model.Refresh(static_cast<std::int32_t>(tick), set_mode);
        ASSERT_NO_FATAL_FAILURE(ExpectUnitMatches(model, step));
        blink_ons += ins_state.blink_on;

        if (const Key* key = MaybeKey()) {
            const bool digit_1_to_9 = key->index > KEY_0 && key->index <= KEY_9;
            const bool refused = digit_1_to_9 && ins_state.lon_at_180 == 1;
            const bool armed = ins_state.last_wpt_armed == 1;
            Press(*key);
            model.Press(key->index, static_cast<std::int32_t>(tick), refused, armed);
            ASSERT_NO_FATAL_FAILURE(ExpectUnitMatches(model, step));
            ++presses;
        }
    }
    EXPECT_GT(presses, STEPS / 4);
    EXPECT_GT(blink_ons, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ClockProperty, testing::ValuesIn(SEEDS), CaseNameBy{SeedName});
INSTANTIATE_TEST_SUITE_P(Seeds, ClockTables, testing::ValuesIn(SEEDS), CaseNameBy{SeedName});

}  // namespace
