// The leg solution: distance and heading to the TO waypoint, time to go, speeds, the wind
// correction and the order the host is read in.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/nav/nav_fixture.h"
#include "tests/support/case_name.h"

namespace {

// One degree in radians. 20 * kDegree spans a leg of about 1200 NM, which the long-leg cases push
// past their limits.
constexpr double kDegree = PI / 180;

struct LegCase {
    const char* name;
    double wpt_lat_rad;
    // West positive, so a waypoint east of the origin takes a negative longitude, as in
    // OneDegreeEast.
    double wpt_lon_rad;         // west positive
    double magvar_deg;
    double dist_nm;
    // Distances compare within a per-case tolerance, since one degree comes out as 59.999999999994
    // rather than 60.
    double dist_tolerance;
    double hdg_deg;
    std::uint32_t event_value;
};

// From latitude 0, longitude 0, with no wind correction (ground speed 0).
const LegCase kLegCases[] = {
    {"AtTheWaypoint", 0, 0, 0, 0, 0, 360, 360},
    {"OneDegreeNorth", kDegree, 0, 0, 59.999999999994, 5e-13, 360, 360},
    {"OneDegreeEast", 0, -kDegree, 0, 59.999999999994, 5e-13, 90, 90},
    {"OneDegreeWest", 0, kDegree, 0, 59.999999999994, 5e-13, 270, 270},
    {"OneDegreeSouth", -kDegree, 0, 0, 59.999999999994, 5e-13, 180, 180},
    {"NorthWithEasterlyVariation", kDegree, 0, 10, 59.999999999994, 5e-13, 350, 350},
    {"InsideArrivalDistance", 0.4999999 / NM_PER_RAD, 0, 0, 0, 0, 360, 360},
    {"OutsideArrivalDistance", 0.5000001 / NM_PER_RAD, 0, 0, 0.5000001, 1e-8, 360, 360},
    {"LongLegIsLimited", 20 * kDegree, 0, 0, 999, 0, 360, 360},
};

class LegTest : public NavTest, public ::testing::WithParamInterface<LegCase> {};

// Hold is engaged so that the update sends the heading bug, which the test expects as exactly one
// key event.
TEST_P(LegTest, SolvesDistanceAndHeading) {
    const LegCase& c = GetParam();
    SetPosition(0, 0);
    SetWaypoint(c.wpt_lat_rad, c.wpt_lon_rad);
    host.Set(TOKEN_MAGVAR, c.magvar_deg);
    EngageHold();
    Update();
    // Distances show a threshold at 0.5 NM: 0.4999999 NM reads 0 and 0.5000001 reads as itself.
    // The 20-degree leg reads 999.
    EXPECT_NEAR(ins_state.dist_nm, c.dist_nm, c.dist_tolerance);
    // Headings lie in (0, 360], so due north and the zero leg read 360. With 10 degrees of
    // variation a true 360 reads 350, that is, true minus variation.
    EXPECT_NEAR(ins_state.hdg_deg, c.hdg_deg, 1e-9);
    EXPECT_GT(ins_state.hdg_deg, 0);
    EXPECT_LE(ins_state.hdg_deg, 360);
    ASSERT_EQ(host.key_events().size(), 1u);
    EXPECT_EQ(host.key_events()[0].event_id, EVENT_HEADING_BUG_SET);
    EXPECT_EQ(host.key_events()[0].value, c.event_value);
}

INSTANTIATE_TEST_SUITE_P(Legs, LegTest, ::testing::ValuesIn(kLegCases), CaseName());

struct TimeCase {
    const char* name;
    double wpt_lat_rad;         // due north of latitude 0
    double ground_speed_ms;
    double gs_kt;
    double ete_hours;
    std::uint8_t ete_whole_hours;
    double ete_minutes;
};

// 100 NM plus a hair, so that rounding in the distance cannot take it under 100.
constexpr double kHundredNm = 100.000001 / NM_PER_RAD;

// 20.5 m/s is 20.5 × 3600 / 1852 = 39.85 kt, and the update reports it as zero speed and zero
// time. 100 m/s is 194.384 kt, so 100 NM takes 0.51444 h, or 30.87 minutes, shown as 30. The 999
// NM limited leg at just over 40 kt takes 24.975 h, which splits into 24 h 58 min, while ete_hours
// itself is capped at 24.
const TimeCase kTimeCases[] = {
    {"SlowIsStopped", kHundredNm, 20.5, 0, 0, 0, 0},
    {"HundredMetresPerSecond", kHundredNm, 100, 194.38444924406048, 0.51444445, 0, 30},
    {"HalfAnHour", kHundredNm, 200 * METRES_PER_NM / SECONDS_PER_HOUR, 200, 0.5, 0, 30},
    {"LongestIsLimitedAfterSplit", 20 * kDegree, 40.0000001 * METRES_PER_NM / SECONDS_PER_HOUR,
     40.0000001, 24, 24, 58},
};

class TimeToGoTest : public NavTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimeToGoTest, SplitsHoursAndMinutes) {
    const TimeCase& c = GetParam();
    SetPosition(0, 0);
    SetWaypoint(c.wpt_lat_rad, 0);
    host.Set(TOKEN_GROUND_SPEED, c.ground_speed_ms);
    Update();
    EXPECT_NEAR(ins_state.gs_kt, c.gs_kt, 1e-9);
    EXPECT_NEAR(ins_state.ete_hours, c.ete_hours, 1e-8);
    EXPECT_EQ(ins_state.ete_whole_hours, c.ete_whole_hours);
    // Exact equality, because the minutes are whole: 30.87 must give exactly 30.
    EXPECT_EQ(ins_state.ete_minutes, c.ete_minutes);
}

INSTANTIATE_TEST_SUITE_P(Speeds, TimeToGoTest, ::testing::ValuesIn(kTimeCases), CaseName());

TEST_F(NavTest, GroundSpeedInKnotsToAllDigits) {
    host.Set(TOKEN_GROUND_SPEED, 100);
    Update();
    // Exact equality with 100 × 3600 / 1852 to every digit, so the order of the conversion's
    // operations matters.
    EXPECT_EQ(ins_state.gs_kt, 194.38444924406048);
}

TEST_F(NavTest, TrueAirspeedFromMachAndTemperature) {
    host.Set(TOKEN_MACH, 16384);
    host.Set(TOKEN_OAT, -50);
    Update();
    // The Celsius temperature plus 273.15, so -50 gives 223.15 K.
    EXPECT_NEAR(ins_state.oat_k, 223.15, 1e-12);
    EXPECT_NEAR(ins_state.tas_kt, 465.4587758, 5e-8);
}

struct WindCase {
    const char* name;
    double wpt_lat_rad;
    double wpt_lon_rad;         // west positive
    double ground_speed_ms;
    double mach;                // token 64
    double wind_speed_kt;
    double wind_from_deg;
    double wca_sine;
    double hdg_deg;
    std::uint32_t event_value;
};

constexpr double kFast = 250;           // metres per second, well above 40 kt
constexpr double kMach08 = 16384;       // with -50 degrees Celsius: 465.4587758 kt true

// The sine is crosswind over true airspeed: 50 / 465.4587758 = 0.1074209, and its arcsine is
// 6.1667 degrees. The event carries whole degrees below, so 6.1667 gives 6 and 353.83 gives 353. A
// slow aircraft (20 m/s, about 38.9 kt) or a 500 kt wind leaves the sine at -999 and the heading
// on the course.
const WindCase kWindCases[] = {
    // The heading turns into the wind: from the east on a northbound leg means right of north.
    {"NorthLegWindFromEast", kDegree, 0, kFast, kMach08, 50, 90, 0.1074208987, 6.1666629, 6},
    {"NorthLegWindFromWest", kDegree, 0, kFast, kMach08, 50, 270, -0.1074208987, 353.8333371, 353},
    {"EastLegWindFromNorth", 0, -kDegree, kFast, kMach08, 50, 0, -0.1074208987, 83.8333371, 83},
    {"NorthLegHeadwindNeedsNoCorrection", kDegree, 0, kFast, kMach08, 50, 0, 0, 360, 360},
    {"SlowAircraftGetsNoCorrection", kDegree, 0, 20, kMach08, 50, 90, -999, 360, 360},
    {"WindFasterThanAircraftGetsNoCorrection", kDegree, 0, kFast, kMach08, 500, 90, -999, 360,
     360},
};

class WindTest : public NavTest, public ::testing::WithParamInterface<WindCase> {};

TEST_P(WindTest, CorrectsHeadingIntoTheWind) {
    const WindCase& c = GetParam();
    SetPosition(0, 0);
    SetWaypoint(c.wpt_lat_rad, c.wpt_lon_rad);
    host.Set(TOKEN_GROUND_SPEED, c.ground_speed_ms);
    host.Set(TOKEN_MACH, c.mach);
    host.Set(TOKEN_OAT, -50);
    host.Set(TOKEN_WIND_SPEED, c.wind_speed_kt);
    host.Set(TOKEN_WIND_DIRECTION, c.wind_from_deg);
    EngageHold();
    Update();
    EXPECT_NEAR(ins_state.wca_sine, c.wca_sine, 5e-11);
    EXPECT_NEAR(ins_state.hdg_deg, c.hdg_deg, 5e-8);
    ASSERT_EQ(host.key_events().size(), 1u);
    EXPECT_EQ(host.key_events()[0].value, c.event_value);
}

INSTANTIATE_TEST_SUITE_P(Winds, WindTest, ::testing::ValuesIn(kWindCases), CaseName());

TEST_F(NavTest, NoAirspeedAndNoWindSteersTheCourse) {
    SetPosition(0, 0);
    SetWaypoint(0, kDegree);
    host.Set(TOKEN_GROUND_SPEED, kFast);
    Update();
    // With neither Mach nor wind set, the sine comes out NaN, yet the heading stays the course:
    // one degree west of the origin gives 270.
    EXPECT_TRUE(std::isnan(ins_state.wca_sine));
    EXPECT_NEAR(ins_state.hdg_deg, 270, 1e-9);
}

TEST_F(NavTest, HostVariablesAreReadInStepOrder) {
    EngageHold();
    Update();
    const std::vector<std::uint32_t> expected = {
        TOKEN_LATITUDE,   TOKEN_LONGITUDE, TOKEN_GROUND_SPEED, TOKEN_MAGVAR,
        TOKEN_WIND_SPEED, TOKEN_WIND_DIRECTION, TOKEN_MACH,    TOKEN_OAT,
        TOKEN_AP_MASTER,  TOKEN_AP_HEADING};
    // lookups() records each host variable read in order, so this checks the ten tokens are read
    // once each in step order for one update with hold engaged.
    EXPECT_EQ(host.lookups(), expected);
    EXPECT_EQ(host.key_events().size(), 1u);
}

}  // namespace
