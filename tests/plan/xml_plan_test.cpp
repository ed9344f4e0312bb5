// XML flight plans of the simulator and of the planner read into the one plan record: the
// waypoints the unit will import from the text they become, named by the lines of the XML.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "panelhost/plan/flight_plan.h"
#include "panelhost/plan/plan_error.h"
#include "panelhost/plan/work_copy.h"
#include "tests/plan/short_route.h"
#include "tests/support/case_name.h"
#include "tests/support/work_dir.h"

namespace plan {
namespace {

namespace fs = std::filesystem;

fs::path Fixture(const std::string& name) { return fs::path(PLAN_FIXTURES) / name; }

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The line of `bytes` where `text` first stands, from 1.
int LineOf(const std::string& bytes, const std::string& text) {
    const std::size_t at = bytes.find(text);
    if (at == std::string::npos) return 0;
    return 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + at, '\n'));
}

class ShortRouteFile : public testing::TestWithParam<const char*> {};

TEST_P(ShortRouteFile, GivesTheRouteWithTheLinesOfItsElements) {
    const FlightPlan read = ReadFlightPlan(Fixture(GetParam()));
    const std::string xml = Bytes(Fixture(GetParam()));
    EXPECT_EQ(read.format, std::string(GetParam()).ends_with(".lnmpln")
                               ? PlanFormat::kPlannerXml
                               : PlanFormat::kSimulatorXml);
    EXPECT_TRUE(read.skipped_lines.empty());
    ASSERT_EQ(read.waypoints.size(), std::size(kShortRoute));
    for (std::size_t i = 0; i < read.waypoints.size(); ++i) {
        const RoutePosition& expected = kShortRoute[i];
        EXPECT_NEAR(read.waypoints[i].lat_deg, expected.lat_deg, kTextPrecisionDeg) << i;
        EXPECT_NEAR(read.waypoints[i].lon_deg, expected.lon_deg, kTextPrecisionDeg) << i;
        const std::string element = read.format == PlanFormat::kSimulatorXml
                                        ? "<ATCWaypoint id=\"" + std::string(expected.ident)
                                        : "<Ident>" + std::string(expected.ident);
        // The planner's <Waypoint> opens the line before its <Ident>.
        const int line = LineOf(xml, element) - (read.format == PlanFormat::kPlannerXml ? 2 : 0);
        EXPECT_EQ(read.waypoints[i].line, line) << expected.ident;
    }
}

// The unit's text: the even header, then the waypoint lines in order, each shorter than the
// unit's reads and with its name; the route's name as title.
TEST_P(ShortRouteFile, BecomesTheTextTheUnitImports) {
    const FlightPlan read = ReadFlightPlan(Fixture(GetParam()));
    std::vector<std::string> lines;
    std::string line;
    std::istringstream text(read.bytes);
    while (std::getline(text, line)) lines.push_back(line);
    ASSERT_EQ(lines.size(), 4 + std::size(kShortRoute)) << read.bytes;
    EXPECT_EQ(lines[0], "[flightplan]");
    EXPECT_EQ(lines[1], "title=" + read.title);
    EXPECT_EQ(lines[2], "departureID=KONE");
    EXPECT_EQ(lines[3], "destinationID=KFOR");
    for (std::size_t i = 0; i < std::size(kShortRoute); ++i) {
        const std::string& waypoint = lines[4 + i];
        EXPECT_TRUE(waypoint.starts_with("waypoint." + std::to_string(i) + "=" +
                                         kShortRoute[i].ident + ", "))
            << waypoint;
        EXPECT_LT(waypoint.size(), 99u) << waypoint;
    }
    EXPECT_EQ(read.title, read.format == PlanFormat::kPlannerXml ? "short-route.lnmpln"
                                                                 : "KONE to KFOR");
}

// Every kind of file gives the same waypoints to the bit: the same text coordinates, scanned
// once.
TEST_P(ShortRouteFile, AgreesWithTheOtherKindsToTheBit) {
    const FlightPlan read = ReadFlightPlan(Fixture(GetParam()));
    const FlightPlan first = ReadFlightPlan(Fixture(kShortRouteFiles[0]));
    ASSERT_EQ(read.waypoints.size(), first.waypoints.size());
    for (std::size_t i = 0; i < read.waypoints.size(); ++i) {
        EXPECT_EQ(read.waypoints[i].lat_deg, first.waypoints[i].lat_deg) << i;
        EXPECT_EQ(read.waypoints[i].lon_deg, first.waypoints[i].lon_deg) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ShortRouteFile, testing::ValuesIn(kShortRouteFiles),
                         CaseNameBy{[](const char* file) { return file; }});

// A plan of the planner with `count` waypoints along the equator.
std::string PlannerPlan(int count) {
    std::string xml = "<LittleNavmap><Flightplan><Waypoints>\n";
    for (int i = 0; i < count; ++i) {
        xml += "<Waypoint><Ident>W" + std::to_string(i) + "</Ident><Type>WAYPOINT</Type><Pos Lon=\"" +
               std::to_string(i * 0.1) + "\" Lat=\"0\"/></Waypoint>\n";
    }
    return xml + "</Waypoints></Flightplan></LittleNavmap>\n";
}

// The unit holds 99 waypoints: a plan of 99 is read whole, one of 100 refused whole (a route
// cut short would end its flight short of the destination), at the line of the hundredth.
TEST(WaypointCount, NinetyNineAreReadAHundredRefused) {
    EXPECT_EQ(ParseFlightPlan("p.lnmpln", PlannerPlan(99)).waypoints.size(), 99u);
    try {
        ParseFlightPlan("p.lnmpln", PlannerPlan(100));
        FAIL() << "100 waypoints read";
    } catch (const PlanError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "p.lnmpln:101: more than 99 waypoints (100 in the plan); the unit holds at "
                  "most 99");
    }
}

// The working directory's PLAN.PLN gets the text; an XML plan that is that file is not
// overwritten by its own text.
TEST(XmlWorkCopy, WritesTheTextAndKeepsAnXmlPlanInPlace) {
    WorkDir dir;
    fs::create_directory(dir.path() / "work");
    const FlightPlan xml = ReadFlightPlan(Fixture(kShortRouteFiles[1]));
    CopyToWorkDirectory(xml, dir.path() / "work");
    EXPECT_EQ(dir.Read("work/PLAN.PLN"), xml.bytes);

    const std::string original = Bytes(Fixture(kShortRouteFiles[1]));
    dir.Write("work/PLAN.PLN", original);
    const FlightPlan in_place = ReadFlightPlan(dir.path() / "work/PLAN.PLN");
    EXPECT_THROW(CopyToWorkDirectory(in_place, dir.path() / "work"), PlanError);
    EXPECT_EQ(dir.Read("work/PLAN.PLN"), original);
    EXPECT_FALSE(dir.Exists("work/PLAN.PLN.part"));
}

}  // namespace
}  // namespace plan
