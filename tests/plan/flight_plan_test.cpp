// Reading a flight plan the way the unit's import reads waypoint lines.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <vector>

#include "panelhost/plan/flight_plan.h"
#include "panelhost/plan/plan_error.h"
#include "tests/support/case_name.h"
#include "tests/support/work_dir.h"

namespace plan {
namespace {

struct CoordinateCase {
    const char* name;
    const char* line;
    bool parses;
    double lat_deg;
    double lon_deg;
};

void PrintTo(const CoordinateCase& c, std::ostream* os) { *os << c.name; }

class WaypointCoordinates : public testing::TestWithParam<CoordinateCase> {};

TEST_P(WaypointCoordinates, ScanLikeTheUnit) {
    const CoordinateCase& c = GetParam();
    Waypoint waypoint{0, 0, 0};
    ASSERT_EQ(ParseWaypointCoordinates(c.line, waypoint), c.parses);
    if (!c.parses) return;
    EXPECT_NEAR(waypoint.lat_deg, c.lat_deg, 1e-6);
    EXPECT_NEAR(waypoint.lon_deg, c.lon_deg, 1e-6);
}

const CoordinateCase kCoordinateCases[] = {
    {"NorthWest", "waypoint.1=ALPHA, N47* 26.98', W122* 18.50', +000433.00,", true,
     47.449666667, -122.308333333},
    {"SouthEast", "waypoint.2=BRAVO, S33* 56.76', E151* 10.62', +000021.00,", true,
     -33.946, 151.177},
    {"OneDigitLatitude", "waypoint.3=C, N5* 12.00', E0* 30.00',", true, 5.2, 0.5},
    // Only capital S and E count; any other letter is north or west.
    {"LowerCaseLetters", "waypoint.4=D, s10* 00.00', e20* 00.00',", true, 10, -20},
    {"MarkAtLineStart", "* 12.00', W1* 00.00'", false, 0, 0},
    {"NoMark", "waypoint.5=E, N47 26.98, W122 18.50", false, 0, 0},
    {"LongitudeMissing", "waypoint.6=F, N47* 26.98',", false, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Lines, WaypointCoordinates, testing::ValuesIn(kCoordinateCases),
                         CaseName());

TEST(WaypointLine, FirstWordCutToEightCharactersIsWaypoint) {
    EXPECT_TRUE(IsWaypointLine("waypoint.12=X, N1* 00.00', W1* 00.00',"));
    EXPECT_TRUE(IsWaypointLine("   waypoint.1=X"));
    EXPECT_FALSE(IsWaypointLine("[flightplan]"));
    EXPECT_FALSE(IsWaypointLine("waypoin"));
    EXPECT_FALSE(IsWaypointLine(""));
}

class PlanFile : public testing::Test {
protected:
    std::filesystem::path Plan(const std::string& text) {
        dir_.Write("PLAN.PLN", text);
        return dir_.path() / "PLAN.PLN";
    }
    std::string ErrorOf(const std::filesystem::path& plan) {
        try {
            ReadFlightPlan(plan);
        } catch (const PlanError& error) {
            return error.what();
        }
        return "no error";
    }
    WorkDir dir_;
};

// The skipped lines come back to the caller, which names them once where its user looks; the
// reading itself prints nothing (the window reads a plan twice, and printed each warning twice).
TEST_F(PlanFile, KeepsPlanOrderAndReturnsTheLinesWithoutCoordinates) {
    const auto plan = Plan("[flightplan]\ntitle=T\n"
                           "waypoint.0=A, N47* 30.00', W122* 00.00',\n"
                           "waypoint.1=B, N47* 00.00', W121* 30.00',\n"
                           "waypoint.2=BAD, no coordinates\n"
                           "waypoint.3=C, N46* 30.00', W121* 00.00',\n"
                           "waypoint.4=WORSE\n");
    testing::internal::CaptureStderr();
    const auto read = ReadFlightPlan(plan);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const std::vector<Waypoint>& route = read.waypoints;
    ASSERT_EQ(route.size(), 3u);
    EXPECT_DOUBLE_EQ(route[0].lat_deg, 47.5);
    EXPECT_DOUBLE_EQ(route[1].lon_deg, -121.5);
    EXPECT_EQ(route[2].line, 6);
    EXPECT_EQ(read.skipped_lines, (std::vector<int>{5, 7}));
}

TEST(SkippedLines, NamesTheFirstThreeAndCountsTheRest) {
    EXPECT_EQ(SkippedLinesText({5}), "line 5 skipped");
    EXPECT_EQ(SkippedLinesText({5, 7}), "lines 5, 7 skipped");
    EXPECT_EQ(SkippedLinesText({3, 4, 5, 8, 9}), "lines 3, 4, 5 and 2 more skipped");
}

TEST_F(PlanFile, UnusablePlansNameFileAndLine) {
    const auto missing = dir_.path() / "NONE.PLN";
    EXPECT_NE(ErrorOf(missing).find(missing.string() + ": cannot open"), std::string::npos);

    const auto empty = Plan("[flightplan]\ntitle=T\ncruising_altitude=35000\n");
    EXPECT_NE(ErrorOf(empty).find(empty.string() + ":3: no waypoint lines"), std::string::npos);

    const auto single = Plan("[flightplan]\nwaypoint.0=A, N47* 30.00', W122* 00.00',\n");
    EXPECT_NE(ErrorOf(single).find(":2: 1 waypoint with coordinates"), std::string::npos);

    // Without a warning printed on the way, the refusal itself names the lines it left out.
    const auto skipped = Plan("[flightplan]\nwaypoint.0=A, N47* 30.00', W122* 00.00',\n"
                              "waypoint.1=B, N47 30.00, W121 00.00\n");
    EXPECT_NE(ErrorOf(skipped).find(":3: 1 waypoint with coordinates (line 3 skipped: no "
                                    "coordinates like N47* 26.98', W122* 18.50'); a route needs"),
              std::string::npos)
        << ErrorOf(skipped);

    // A folder opens as a stream on Linux and failed at its first read as "PLAN:1: read error".
    std::filesystem::create_directory(dir_.path() / "plans");
    EXPECT_EQ(ErrorOf(dir_.path() / "plans"),
              (dir_.path() / "plans").string() + ": a folder, not a flight plan file");
}

// One read gives everything a command passes down: no second read for the title or the copy.
TEST_F(PlanFile, OneReadGivesTitleBytesAndStart) {
    const std::string text = "[flightplan]\r\ntitle=KSEA to KPDX\r\n"
                             "waypoint.0=A, N47* 30.00', W122* 00.00',\r\n"
                             "waypoint.1=B, N47* 30.00', W121* 00.00',\r\n";
    const FlightPlan read = ReadFlightPlan(Plan(text));
    EXPECT_EQ(read.title, "KSEA to KPDX");
    EXPECT_EQ(read.bytes, text);
    EXPECT_EQ(read.path, dir_.path() / "PLAN.PLN");
    const PlanStart start = StartOf(read);
    EXPECT_DOUBLE_EQ(start.position.lat_deg, 47.5);
    EXPECT_DOUBLE_EQ(start.position.lon_deg, -122);
    // Along a parallel the course starts poleward of east: 90 - (1/2) sin 47.5 degrees.
    EXPECT_NEAR(start.course_true_deg, 89.631, 0.005);
}

TEST_F(PlanFile, WithoutATitleThePlanIsNamedByItsFile) {
    dir_.Write("route.pln", "waypoint.0=A, N47* 30.00', W122* 00.00',\n"
                            "waypoint.1=B, N47* 00.00', W121* 30.00',\n"
                            "title=\n");
    EXPECT_EQ(ReadFlightPlan(dir_.path() / "route.pln").title, "route.pln");
}

}  // namespace
}  // namespace plan
