// flycompare's comparison of two flights: tolerances on each column, the waypoints passed and the
// largest differences reported.
#include "tools/flycompare/flight_comparison.h"

#include <gtest/gtest.h>

namespace flycompare {
namespace {

// Three rows flying from waypoint 2 to 3, both waypoints passed.
FlightFiles Flight() {
    FlightFiles f;
    // Each row holds the time as written, the values lat_deg, lon_deg, heading_deg and
    // ground_speed_kt in that order, and the TO waypoint; the third row has switched to waypoint
    // 3.
    f.track = {{"0.0", {47.4490000, -122.3090000, 135.25, 450.00}, 2},
               {"1.0", {47.4480000, -122.3070000, 135.25, 450.00}, 2},
               {"2.0", {47.4470000, -122.3050000, 135.30, 450.00}, 3}};
    f.summary = {{"end", "reached_last"}, {"flight_time_s", "2.0"}};
    // Waypoints 1 and 2 passed, in that order.
    f.passages = {{1, 0.0, 0.01}, {2, 1.5, 0.02}};
    return f;
}

// As the cases below bear out, 1e-7 applies to latitude and longitude, 0.01 to heading and 0.01 to
// ground speed: a change of 1e-7 degrees agrees, while 2e-7 degrees, 0.02 degrees of heading and
// 0.02 kt do not.
const Tolerances kTolerances{1e-7, 0.01, 0.01};

struct Case {
    const char* what;
    void (*change)(FlightFiles&);
    bool agree;
    // Looked for as part of the first fault only; later faults are not checked.
    const char* fault;   // part of the first fault, when they do not agree
};

// Rows are numbered from 1 in faults, so the switch in the third row (index 2) reads "track row
// 3"; a row count reads the unchanged flight's count first, "3 against 2".
const Case kCases[] = {
    {"the same flight", [](FlightFiles&) {}, true, ""},
    {"a latitude one written digit off", [](FlightFiles& f) { f.track[1].values[0] += 1e-7; },
     true, ""},
    {"a longitude two digits off", [](FlightFiles& f) { f.track[2].values[1] -= 2e-7; }, false,
     "lon_deg differs"},
    {"a heading beyond its tolerance", [](FlightFiles& f) { f.track[0].values[2] = 135.27; },
     false, "heading_deg differs"},
    {"a ground speed beyond its tolerance", [](FlightFiles& f) { f.track[2].values[3] = 449.98; },
     false, "ground_speed_kt differs"},
    {"the TO waypoint switched a row later", [](FlightFiles& f) { f.track[2].to_wpt = 2; }, false,
     "track row 3"},
    {"a row missing", [](FlightFiles& f) { f.track.pop_back(); }, false, "track rows: 3 against 2"},
    {"the waypoints passed in another order",
     [](FlightFiles& f) { std::swap(f.passages[0].waypoint, f.passages[1].waypoint); }, false,
     "waypoints passed differ"},
    {"a waypoint not passed", [](FlightFiles& f) { f.passages.pop_back(); }, false,
     "waypoints passed differ"},
    {"another end", [](FlightFiles& f) { f.summary["end"] = "max_hours"; }, false,
     "end differently"},
};

class FlightComparisonTest : public testing::TestWithParam<Case> {};

TEST_P(FlightComparisonTest, AgreesOnlyWithinTolerances) {
    const Case& c = GetParam();
    FlightFiles other = Flight();
    c.change(other);
    // The unchanged flight goes first and the changed one second, which fixes the order of counts
    // in the messages.
    const Comparison result = CompareFlights(Flight(), other, kTolerances);
    EXPECT_EQ(result.faults.empty(), c.agree) << c.what;
    if (!c.agree) {
        ASSERT_FALSE(result.faults.empty()) << c.what;
        EXPECT_NE(result.faults.front().find(c.fault), std::string::npos)
            << c.what << ": " << result.faults.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, FlightComparisonTest, testing::ValuesIn(kCases));

// Tolerances are widened to 1e-6, 1 and 1 so that no fault stops the report; the per-column
// results still record each difference.
TEST(FlightComparison, ReportsTheLargestDifferenceOfEachColumnAndWhere) {
    FlightFiles other = Flight();
    other.track[1].values[0] += 3e-7;
    other.track[2].values[0] += 1e-7;
    other.track[2].values[2] += 0.5;
    const Comparison result = CompareFlights(Flight(), other, {1e-6, 1, 1});
    EXPECT_TRUE(result.faults.empty());
    // Rows at 1.0 and 2.0 differ; the row at 2.0 differs in two columns but counts once.
    EXPECT_EQ(result.rows_differing, 2u);
    ASSERT_EQ(result.differences.size(), 4u);
    // Latitude's largest difference is the 3e-7 at time 1.0, not the 1e-7 at 2.0.
    EXPECT_NEAR(result.differences[0].largest, 3e-7, 1e-12);
    EXPECT_EQ(result.differences[0].at_time, "1.0");
    EXPECT_NEAR(result.differences[2].largest, 0.5, 1e-9);
    EXPECT_EQ(result.differences[2].at_time, "2.0");
    // Longitude, never changed, reports exactly 0.
    EXPECT_EQ(result.differences[1].largest, 0);
}

}  // namespace
}  // namespace flycompare
