// Where HOLD steers, as the window's session follows it for the map, against the heading the
// real module sends: the TO waypoint, or, with no waypoint file or the TO number past the list's
// end, 0°N 0°E or the last waypoint the unit read, from the list a new plan replaced too.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "panelhost/commands/window/unit_session.h"
#include "panelhost/geo/geodesic.h"
#include "panelhost/modulehost/panel_host.h"
#include "panelhost/modulehost/work_directory.h"
#include "panelhost/plan/flight_plan.h"
#include "tests/support/case_name.h"

namespace {

using geo::GeoPoint;

constexpr const char* kThreeTurningWaypoints =
    "[flightplan]\n"
    "waypoint.0=ONE, I, N47* 00.00', W122* 00.00', +010000.00,\n"
    "waypoint.1=TWO, I, N46* 12.00', W121* 48.00', +010000.00,\n"
    "waypoint.2=THREE, I, N48* 20.00', W120* 25.00', +010000.00,\n";

constexpr const char* kTwoTurningWaypoints =
    "[flightplan]\n"
    "waypoint.0=FAR, I, N40* 00.00', W110* 00.00', +010000.00,\n"
    "waypoint.1=FARTHER, I, N38* 00.00', W105* 00.00', +010000.00,\n";

constexpr GeoPoint kThird{48 + 20 / 60.0, -(120 + 25 / 60.0)};

struct SteerCase {
    const char* name;
    const char* plan;        // imported first; nullptr: no waypoint file
    int wpt_inc_clicks;      // from TO waypoint 01
    const char* next_plan;   // imported after the clicks; nullptr: none
    GeoPoint steer;
};

const SteerCase kSteerCases[] = {
    {"no_waypoint_file", nullptr, 0, nullptr, {0, 0}},
    {"no_waypoint_file_to_number_03", nullptr, 2, nullptr, {0, 0}},
    {"to_waypoint_02_of_three", kThreeTurningWaypoints, 1, nullptr, {46.2, -121.8}},
    {"to_number_04_past_three", kThreeTurningWaypoints, 3, nullptr, kThird},
    {"to_number_06_past_three", kThreeTurningWaypoints, 5, nullptr, kThird},
    {"to_waypoint_03_then_a_plan_of_two", kThreeTurningWaypoints, 2, kTwoTurningWaypoints, kThird},
    {"to_waypoint_02_then_another_plan", kThreeTurningWaypoints, 1, kTwoTurningWaypoints, {38, -105}},
};

class HoldSteerPoint : public testing::TestWithParam<SteerCase> {
protected:
    void Cycles(int n) {
        for (int i = 0; i < n; ++i) session_.Cycle();
    }
    void Import(const char* plan) {
        std::ofstream(work_.path() / "route.pln", std::ios::binary) << plan;
        session_.OpenPlan(plan::ReadFlightPlan(work_.path() / "route.pln"));
        Cycles(3);
    }
    // A click, held no longer than one cycle, and time for the key to come up.
    void Press(const char* control) {
        session_.ClickControl(control);
        session_.Cycle();
        session_.Release();
        Cycles(6);
    }

    WorkDirectory work_;
    PanelHost host_{MODULE_PATH};
    window::UnitSession session_{host_, flight::Aircraft({}, {47.6, -122.4}, 90), work_.path()};
};

TEST_P(HoldSteerPoint, IsWhereTheUnitsHeadingLeads) {
    const SteerCase& c = GetParam();
    if (c.plan != nullptr) Import(c.plan);
    for (int i = 0; i < c.wpt_inc_clicks; ++i) Press("WPT_INC");
    if (c.next_plan != nullptr) Import(c.next_plan);
    EXPECT_EQ(session_.to_wpt(), 1 + c.wpt_inc_clicks);
    EXPECT_FALSE(session_.hold_steer_point().has_value());

    Press("HOLD");
    ASSERT_TRUE(session_.hold_steers());
    const std::optional<GeoPoint> steer = session_.hold_steer_point();
    ASSERT_TRUE(steer.has_value());
    EXPECT_NEAR(steer->lat_deg, c.steer.lat_deg, 1e-4);
    EXPECT_NEAR(steer->lon_deg, c.steer.lon_deg, 1e-4);
    // No wind and no variation: the bug is the course to the point, to the unit's rounding.
    const double course = geo::CourseDeg(session_.aircraft().State().position, c.steer);
    ASSERT_TRUE(session_.heading_bug().has_value());
    const double off = std::remainder(*session_.heading_bug() - course, 360.0);
    EXPECT_LE(std::fabs(off), 1.5) << "bug " << *session_.heading_bug() << ", course " << course;

    Press("HOLD");
    EXPECT_FALSE(session_.hold_steer_point().has_value());
}

INSTANTIATE_TEST_SUITE_P(Files, HoldSteerPoint, testing::ValuesIn(kSteerCases), CaseName());

}  // namespace
