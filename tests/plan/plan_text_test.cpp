// The text the unit imports, written for a route: coordinates to four decimals of a minute,
// names that cannot break a waypoint line, and lines shorter than the unit's reads.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "panelhost/plan/flight_plan.h"
#include "panelhost/plan/plan_text.h"
#include "tests/support/case_name.h"

namespace plan {
namespace {

struct AngleCase {
    const char* name;
    double degrees;
    char positive;
    char negative;
    const char* text;
};

void PrintTo(const AngleCase& c, std::ostream* os) { *os << c.name; }

class Angle : public testing::TestWithParam<AngleCase> {};

TEST_P(Angle, WritesMinutesToFourDecimals) {
    const AngleCase& c = GetParam();
    EXPECT_EQ(AngleText(c.degrees, c.positive, c.negative), c.text);
}

const AngleCase kAngleCases[] = {
    {"North", 47 + 26.98 / 60, 'N', 'S', "N47* 26.9800'"},
    {"SouthOneDigit", -(5 + 12.5 / 60), 'N', 'S', "S5* 12.5000'"},
    {"WestThreeDigits", -(122 + 18.55 / 60), 'E', 'W', "W122* 18.5500'"},
    {"RoundsHalfAUnitUp", 1 + 0.00005 / 60 + 1e-12, 'N', 'S', "N1* 00.0001'"},
    // 59.99996 minutes rounds to 60.0000: carried into the degrees.
    {"CarriesIntoTheDegree", 47 + 59.99996 / 60, 'N', 'S', "N48* 00.0000'"},
    // A value that rounds to zero takes the positive letter, so the unit stores +0.
    {"TinyNegativeIsZero", -1e-9, 'E', 'W', "E0* 00.0000'"},
    {"Zero", 0, 'N', 'S', "N0* 00.0000'"},
    {"Antimeridian", -180, 'E', 'W', "W180* 00.0000'"},
};

INSTANTIATE_TEST_SUITE_P(Angles, Angle, testing::ValuesIn(kAngleCases), CaseName());

PlanRoute TwoPoints(std::string first_ident, std::string title) {
    PlanRoute route;
    route.title = std::move(title);
    route.points = {{std::move(first_ident), "Airport", {47, -122}, 433, 3},
                    {"B", "VOR", {46, -121}, 0, 4}};
    return route;
}

// Names that hold what a waypoint line's syntax uses ("* " is where the unit looks for the
// coordinates, the comma ends the name) are cleaned, and the text reads back as the route.
TEST(PlanTextNames, CannotBreakAWaypointLine) {
    const std::string text = PlanText(TwoPoints("A* ,=\"'\tB\xB0LONGERTHANTWELVE", "T"), "file");
    EXPECT_NE(text.find("waypoint.0=AB" "LONGERTHAN, A, N47* 00.0000', W122* 00.0000', +000433.00,\n"),
              std::string::npos)
        << text;
    const FlightPlan read = ParseFlightPlan("t", text);
    ASSERT_EQ(read.waypoints.size(), 2u);
    EXPECT_EQ(read.waypoints[0].lat_deg, 47);
    EXPECT_EQ(read.waypoints[1].lon_deg, -121);
}

// A title longer than a read of the unit would arrive in pieces, and a piece starting with
// "waypoint" would be taken for a waypoint line: titles are cut, and every line is short.
TEST(PlanTextNames, EveryLineFitsOneReadOfTheUnit) {
    const std::string title = std::string(90, 'T') + "waypoint.9=X, N1* 00.00', W1* 00.00',\n";
    const std::string text = PlanText(TwoPoints("", title), "file");
    std::istringstream lines(text);
    std::string line;
    int waypoint_lines = 0;
    while (std::getline(lines, line)) {
        EXPECT_LT(line.size(), 99u) << line;
        if (line.starts_with("waypoint")) ++waypoint_lines;
    }
    EXPECT_EQ(waypoint_lines, 2) << text;
    EXPECT_NE(text.find("waypoint.0=WP1, "), std::string::npos) << "a nameless point is named";
}

// Without a title of its own, the route is named by the title the caller gives.
TEST(PlanTextNames, TitleFallsBackToTheGivenOne) {
    EXPECT_NE(PlanText(TwoPoints("A", ""), "route.lnmpln").find("\ntitle=route.lnmpln\n"),
              std::string::npos);
}

}  // namespace
}  // namespace plan
