// An ordinary update allocates nothing and opens no file: both gauges' service 6, both update
// routines and every string callback, over many ticks, in every display state. The host
// stand-in allocates nothing after construction, so every allocation or opening counted is the
// unit's own.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "cdu/keypad.h"
#include "cdu/mode_keys.h"
#include "host/elements.h"
#include "host/gauge_records.h"
#include "host/host_units.h"
#include "module/linkage.h"
#include "panel/ins_elements.h"
#include "state/ins_state.h"
#include "tests/measure/call_counter.h"
#include "tests/support/case_name.h"
#include "tests/support/fake_host.h"
#include "tests/support/work_dir.h"

namespace {

// The stand-in of the test running, for the cases' host values.
FakeHost* host;

// One entry point the host calls on an ordinary cycle.
struct EntryPoint {
    std::string name;
    std::function<void()> call;
};

std::vector<EntryPoint> CycleEntryPoints() {
    GaugeHeader* ins = Linkage.gauges[0];
    GaugeHeader* update = Linkage.gauges[1];
    std::vector<EntryPoint> points = {
        {"INS service 6", [ins] { ins->callback(ins, SERVICE_PRE_UPDATE, 0); }},
        {"INS update", [ins] { ins->update(); }},
        {"INS_UPDATE service 6", [update] { update->callback(update, SERVICE_PRE_UPDATE, 0); }},
        {"INS_UPDATE update", [update] { update->update(); }},
    };
    for (StringElement& string : ins_strings) {
        points.push_back({string.header.name, [&string] { string.callback(&string); }});
    }
    return points;
}

PixelPoint click_point{1, 1};
void Click(MouseOperation operation) { operation(&click_point, MOUSE_LEFT_SINGLE); }

// Near the waypoint file's first record (47.45 N, 122.31 W), 240 m/s, wind from 250 degrees.
void SetFlying(double latitude_deg, double east_longitude_deg) {
    host->Set(TOKEN_LATITUDE, latitude_deg * LAT_UNITS_PER_DEG);
    host->Set(TOKEN_LONGITUDE, (east_longitude_deg < 0 ? 360 + east_longitude_deg
                                                       : east_longitude_deg) * LON_UNITS_PER_DEG);
    host->Set(TOKEN_GROUND_SPEED, 240);
    host->Set(TOKEN_MAGVAR, -15.5);
    host->Set(TOKEN_WIND_SPEED, 45);
    host->Set(TOKEN_WIND_DIRECTION, 250);
    host->Set(TOKEN_MACH, 0.78 * MACH_UNITS);
    host->Set(TOKEN_OAT, -44);
    host->Set(TOKEN_AP_MASTER, 1);
    host->Set(TOKEN_AP_HEADING, 1);
}

void SetPower(double battery, double main) {
    host->Set(TOKEN_BATTERY_POWER, battery);
    host->Set(TOKEN_MAIN_POWER, main);
}

struct UpdateCase {
    const char* name;
    void (*host)();         // host values
    void (*presses)();      // presses after a first cycle has taken the power copies
    bool (*reached)();      // the state the case is about holds after the counted cycles
};

const UpdateCase CASES[] = {
    {"Unpowered", [] { SetFlying(47.0, -121.0); SetPower(0, 0); }, [] {},
     [] { return ins_state.batt_power == 0 && ins_state.main_power == 0; }},
    {"BatteryPresentPosition", [] { SetFlying(-33.5, 151.2); SetPower(1, 0); },
     [] { Click(OnSelectPos); },
     [] { return ins_state.sel_pos == 1 && ins_state.batt_power == 1; }},
    {"WaypointShown", [] { SetFlying(47.0, -121.0); SetPower(1, 1); }, [] {},
     [] { return ins_state.sel_wpt == 1 && ins_state.wpt_lat_rad != 0; }},
    {"HoldWithWindHeadingTime", [] { SetFlying(46.0, -119.0); SetPower(1, 1); },
     [] { Click(OnSelectHdgTime); Click(OnHold); },
     [] { return ins_state.hold_engaged == 1 && ins_state.wca_sine != -999; }},
    {"PastLastWaypointDistance", [] { SetFlying(46.0, -119.0); SetPower(0, 1); },
     [] { Click(OnSelectDisGs); ins_state.to_wpt = 9; },
     [] { return ins_state.sel_dis_gs == 1 && ins_state.to_wpt > ins_state.last_wpt_number; }},
    {"EntryBlinkWithLatchedKeys", [] { SetFlying(46.0, -119.0); SetPower(1, 1); },
     [] { Click(OnSet); Click(OnKey2); Click(OnKey4); Click(OnClear); },
     [] { return ins_state.set_mode == 1 && ins_state.blink_armed == 1; }},
    {"AlertLastWptArmedManual", [] { SetFlying(47.40, -122.25); SetPower(1, 1); },
     [] { Click(OnSelectHdgTime); Click(OnMan); Click(OnHold); Click(OnLastWpt); },
     [] { return ins_state.last_wpt_armed == 1 && ins_state.hold_engaged == 1 &&
                 ins_state.ete_whole_hours == 0 && ins_state.ete_minutes < 2.0; }},
};

class NoAllocationTest : public testing::TestWithParam<UpdateCase> {
protected:
    NoAllocationTest() {
        host = &stand_in;
        stand_in.RunStringCallbacks(true);
        stand_in.Set(TOKEN_TICK, 500);
        dir.Write("WAYPOINTS.DAT",
                  "1 0.82815289 2.13468313\n2 0.76026000 2.02843000\n3 0.0 1.9\n");
    }
    ~NoAllocationTest() override { host = nullptr; }

    void NextTick() { stand_in.Set(TOKEN_TICK, stand_in.Get(TOKEN_TICK) + 1); }

    // One host cycle, every entry point in the host's order.
    void Cycle(const std::vector<EntryPoint>& points) {
        NextTick();
        for (const EntryPoint& point : points) point.call();
    }

    FakeHost stand_in;
    WorkDir dir;
};

TEST_P(NoAllocationTest, OrdinaryCyclesAllocateNothingAndOpenNoFile) {
    const std::vector<EntryPoint> points = CycleEntryPoints();
    GetParam().host();
    Cycle(points);                  // power copies, then the first fetch of the TO waypoint
    GetParam().presses();
    Cycle(points);                  // serves a fetch that a press asked for
    Cycle(points);
    ASSERT_EQ(ins_state.wpt_reload, 0) << "the counted cycles would fetch";

    std::vector<CallCounts> counts(points.size(), CallCounts{0, 0});
    constexpr int TICKS = 40;       // two blink periods and several latch releases
    for (int cycle = 0; cycle < TICKS; ++cycle) {
        NextTick();
        for (std::size_t k = 0; k < points.size(); ++k) {
            StartCounting();
            points[k].call();
            const CallCounts made = StopCounting();
            counts[k].allocations += made.allocations;
            counts[k].opens += made.opens;
        }
    }
    ASSERT_EQ(ins_state.wpt_reload, 0) << "a fetch was asked for during the counted cycles";
    ASSERT_EQ(stand_in.strings_without_buffer(), 0);
    EXPECT_TRUE(GetParam().reached()) << "the case's state was not reached";
    for (std::size_t k = 0; k < points.size(); ++k) {
        EXPECT_EQ(counts[k].allocations, 0) << points[k].name;
        EXPECT_EQ(counts[k].opens, 0) << points[k].name;
    }
}

INSTANTIATE_TEST_SUITE_P(States, NoAllocationTest, testing::ValuesIn(CASES), CaseName());

// The counters see what the unit would do wrong: an allocation through malloc or new, and the
// waypoint fetch, which opens the file (and allocates its stream).
TEST_F(NoAllocationTest, CountersSeeAllocationsAndOpenings) {
    void* (*volatile allocate)(std::size_t) = std::malloc;
    StartCounting();
    std::free(allocate(24));
    const CallCounts by_malloc = StopCounting();
    EXPECT_GE(by_malloc.allocations, 1);

    StartCounting();
    int* volatile number = new int(7);
    delete number;
    EXPECT_GE(StopCounting().allocations, 1);

    GaugeHeader* update = Linkage.gauges[1];
    ins_state.wpt_reload = 1;
    StartCounting();
    update->callback(update, SERVICE_PRE_UPDATE, 0);
    const CallCounts fetch = StopCounting();
    EXPECT_GE(fetch.opens, 1);
    EXPECT_GE(fetch.allocations, 1);
    EXPECT_EQ(ins_state.last_wpt_number, 3);
}

// The stand-in records into lists fixed at construction: calls past their capacity are counted,
// not stored, and allocate nothing.
TEST_F(NoAllocationTest, HostRecordsPastTheirCapacityAllocateNothing) {
    HostVar variable{TOKEN_LATITUDE, {0, 0}, 0, 0};
    stand_in.Set(TOKEN_LATITUDE, 12.5);
    const std::size_t over = FakeHost::LOOKUP_CAPACITY + 10;
    StartCounting();
    for (std::size_t k = 0; k < over; ++k) stand_in.table().LookupVar(&variable);
    for (std::size_t k = 0; k < FakeHost::KEY_EVENT_CAPACITY + 3; ++k) {
        stand_in.table().TriggerKeyEvent(EVENT_HEADING_BUG_SET, 90);
    }
    const CallCounts made = StopCounting();
    EXPECT_EQ(made.allocations, 0);
    EXPECT_EQ(variable.value, 12.5);
    EXPECT_EQ(stand_in.lookups().size(), FakeHost::LOOKUP_CAPACITY);
    EXPECT_EQ(stand_in.lookups().dropped(), 10u);
    EXPECT_EQ(stand_in.key_events().dropped(), 3u);
    EXPECT_FALSE(stand_in.lookups() ==
                 std::vector<std::uint32_t>(FakeHost::LOOKUP_CAPACITY, TOKEN_LATITUDE))
        << "a list that dropped records matched a sequence";
}

}  // namespace
