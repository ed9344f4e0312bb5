// The flight step with a scripted unit and an aircraft that is not the simulated one, as a
// simulator flying itself would supply it: the state fed before each cycle, that cycle's bug
// handed back, the TO waypoint's changes, and simulated time owed as cycles.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "host/panel_interface.h"
#include "panelhost/flight/flight_step.h"
#include "panelhost/flight/host_feed.h"
#include "tests/flight/scripted_flight.h"
#include "tests/support/case_name.h"

namespace flight {
namespace {

TEST(FlightStep, FeedsTheStateBeforeEachCycleAndHandsThatCyclesBugBack) {
    ScriptedUnit unit({{std::nullopt, ""}, {90, "01"}, {95, "01"}, {std::nullopt, "02"}});
    ScriptedAircraft aircraft;
    FlightStep step(unit, aircraft);
    std::vector<StepReport> reports;
    for (int i = 0; i < 4; ++i) reports.push_back(step.Cycle());

    const double degree = LatitudeUnits(1);
    EXPECT_EQ(unit.latitudes_seen, (std::vector<double>{0, degree, 2 * degree, 3 * degree}));
    const std::vector<std::pair<std::optional<int>, double>> followed = {
        {std::nullopt, 1.0 / 18}, {90, 1.0 / 18}, {95, 1.0 / 18}, {std::nullopt, 1.0 / 18}};
    EXPECT_EQ(aircraft.followed, followed);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(reports[i].cycle, i + 1);
        EXPECT_DOUBLE_EQ(reports[i].time_s, i / 18.0);
        EXPECT_EQ(reports[i].fed.position.lat_deg, i);
    }
    EXPECT_EQ(reports[1].heading_bug, 90);
    EXPECT_FALSE(reports[3].heading_bug.has_value());
    EXPECT_EQ((std::vector<int>{reports[0].to_wpt, reports[1].to_wpt, reports[2].to_wpt,
                                reports[3].to_wpt}),
              (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ((std::vector<bool>{reports[0].to_changed, reports[1].to_changed,
                                 reports[2].to_changed, reports[3].to_changed}),
              (std::vector<bool>{false, true, false, true}));
    // HOLD let go in the last cycle; the last bug sent stays known.
    EXPECT_FALSE(step.hold_steers());
    EXPECT_EQ(step.heading_bug(), 95);
}

struct OwedCase {
    const char* name;
    double seconds;          // simulated seconds a call
    int calls;
    double most_owed;        // cycles
    long cycles;             // run in all
};

void PrintTo(const OwedCase& c, std::ostream* os) { *os << c.name; }

class OwedTime : public testing::TestWithParam<OwedCase> {};

TEST_P(OwedTime, RunsEighteenCyclesASecondCarryingTheFraction) {
    const OwedCase& c = GetParam();
    ScriptedUnit unit(std::vector<ScriptedUnit::Entry>(1000, {std::nullopt, "01"}));
    ScriptedAircraft aircraft;
    FlightStep step(unit, aircraft);
    long handed = 0;
    long ran = 0;
    for (int i = 0; i < c.calls; ++i) {
        ran += step.Advance(c.seconds, c.most_owed, [&](const StepReport& report) {
            EXPECT_EQ(report.cycle, ++handed);
            return true;
        });
    }
    EXPECT_EQ(ran, c.cycles);
    EXPECT_EQ(step.cycles(), c.cycles);
    EXPECT_EQ(handed, c.cycles);
    EXPECT_GE(step.cycles_owed(), 0);
    EXPECT_LT(step.cycles_owed(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, OwedTime,
    testing::Values(OwedCase{"a_second_at_once", 1.0, 1, 1e9, 18},
                    OwedCase{"sixty_four_frames_a_second", 1.0 / 64, 128, 1e9, 36},
                    // 0.9 cycle a call: nothing on the first, one on each after.
                    OwedCase{"fractions_carry_to_the_next_call", 0.05, 3, 1e9, 2},
                    // Thirty seconds late: the 288 cycles allowed run, the other 252 are dropped.
                    OwedCase{"a_late_call_drops_what_is_over_the_most", 30.0, 1, 288, 288}),
    CaseName());

// A driver that ends the flight mid-advance: no cycle runs after the one it stopped at, the
// whole cycles still owed are dropped and the fraction carries on.
TEST(OwedTimeStopped, RunsNoMoreCyclesAndKeepsOnlyTheFraction) {
    ScriptedUnit unit(std::vector<ScriptedUnit::Entry>(100, {std::nullopt, "01"}));
    ScriptedAircraft aircraft;
    FlightStep step(unit, aircraft);
    long handed = 0;
    // 2.5 simulated seconds: 45 cycles owed; the driver stops at the tenth.
    const int ran = step.Advance(2.5, 1e9, [&](const StepReport&) { return ++handed < 10; });
    EXPECT_EQ(ran, 10);
    EXPECT_EQ(handed, 10);
    EXPECT_EQ(step.cycles(), 10);
    EXPECT_DOUBLE_EQ(step.cycles_owed(), 0);
    // 1/36 s later: half a cycle owed, so none runs.
    EXPECT_EQ(step.Advance(1.0 / 36, 1e9, [](const StepReport&) { return true; }), 0);
    EXPECT_NEAR(step.cycles_owed(), 0.5, 1e-12);
}

}  // namespace
}  // namespace flight
