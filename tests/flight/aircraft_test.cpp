// The simulated aircraft: wind triangle, speed of sound, autopilot turns, motion on the
// ellipsoid and the host values it feeds the unit.
#include <gtest/gtest.h>

#include <GeographicLib/Rhumb.hpp>

#include <cmath>
#include <map>
#include <ostream>

#include "host/host_units.h"
#include "host/panel_interface.h"
#include "panelhost/flight/aircraft.h"
#include "panelhost/flight/host_feed.h"
#include "panelhost/geo/geodesic.h"
#include "tests/support/case_name.h"

namespace flight {
namespace {

// Checks the simulated aircraft's physics against fixed numbers: the wind triangle through
// GroundVelocity, Mach from SpeedOfSoundKt, the autopilot's short-way turn at three degrees a
// second, an hour of motion compared with a WGS84 rhumb line, and the raw value AircraftHostValues
// feeds for each token. The wind cases run as a parameter table.
struct WindCase {
    const char* name;
    double heading, tas, wind_from, wind_kt;
    double track, speed;
};

// Prints a case as just its name in gtest's messages.
void PrintTo(const WindCase& c, std::ostream* os) { *os << c.name; }

class WindTriangle : public testing::TestWithParam<WindCase> {};

TEST_P(WindTriangle, GroundTrackAndSpeed) {
    const WindCase& c = GetParam();
    const GroundVector ground = GroundVelocity(c.heading, c.tas, c.wind_from, c.wind_kt);
    EXPECT_NEAR(ground.track_deg, c.track, 1e-6);
    EXPECT_NEAR(ground.speed_kt, c.speed, 1e-6);
}

// The crosswind track is atan(60/450), about 7.5946 degrees off the heading, and the speed is
// sqrt(450² + 60²), about 453.98 kt; from the east the drift mirrors to 360 − 7.5946.
const WindCase kWindCases[] = {
    {"Calm", 123, 450, 0, 0, 123, 450},
    {"Headwind", 0, 450, 0, 60, 0, 390},
    {"Tailwind", 90, 450, 270, 60, 90, 510},
    // From the west onto a northbound heading: drift to the right.
    {"CrosswindFromWest", 0, 450, 270, 60, 7.594643368591445, 453.9823785126467},
    {"CrosswindFromEast", 0, 450, 90, 60, 352.40535663140855, 453.9823785126467},
};

INSTANTIATE_TEST_SUITE_P(Cases, WindTriangle, testing::ValuesIn(kWindCases), CaseName());

TEST(AirData, MachFromTheUnitsSpeedOfSound) {
    // Mach 0.8 at -50 C is the unit's 465.4587758 kt.
    EXPECT_NEAR(SpeedOfSoundKt(-50) * 0.8, 465.4587758, 1e-7);
    const Aircraft aircraft({.tas_kt = 465.4587758, .oat_c = -50}, {0, 0}, 0);
    // Mach times 20480 gives 16384 only at Mach 0.8.
    EXPECT_NEAR(aircraft.mach() * 20480, 16384, 1e-5);
}

TEST(Autopilot, TurnsTheShortWayAtThreeDegreesASecond) {
    EXPECT_DOUBLE_EQ(TurnAngle(350, 10), 20);
    EXPECT_DOUBLE_EQ(TurnAngle(10, 350), -20);

    Aircraft aircraft({.magvar_deg = 10}, {47, -122}, 20);
    aircraft.SetHeadingBug(340);   // magnetic: true heading 350, 30 degrees to the left
    // One second at three degrees a second takes the true heading from 20 to 17.
    aircraft.Advance(1, true);
    EXPECT_NEAR(aircraft.heading_true_deg(), 17, 1e-9);
    aircraft.Advance(1, false);    // autopilot off: the heading stands
    EXPECT_NEAR(aircraft.heading_true_deg(), 17, 1e-9);
    // Twenty more seconds in 1/18 s cycles allow 60 degrees of turn, more than the 27 left, so the
    // heading must settle on 350 without overshooting.
    for (int i = 0; i < 18 * 20; ++i) aircraft.Advance(1.0 / 18, true);
    EXPECT_NEAR(aircraft.heading_true_deg(), 350, 1e-9);
}

TEST(Motion, OneHourInStepsOfACycleFollowsTheGroundVector) {
    Aircraft aircraft({.tas_kt = 450, .wind_from_deg = 270, .wind_kt = 60}, {47, -122}, 0);
    // 18 × 3600 steps of 1/18 s make one hour.
    for (int i = 0; i < 18 * 3600; ++i) aircraft.Advance(1.0 / 18, false);
    // A constant true track is a rhumb line of the ground speed's length.
    double lat = 0;
    double lon = 0;
    // One hour at the ground speed, in metres at 1852 per nautical mile.
    GeographicLib::Rhumb::WGS84().Direct(47, -122, 7.594643368591445,
                                         453.9823785126467 * 1852, lat, lon);
    EXPECT_LT(geo::DistanceNm({lat, lon}, aircraft.position()), 0.01);
}

TEST(HostFeed, RawUnitsOfEachToken) {
    const Aircraft aircraft(
        {.tas_kt = 450, .oat_c = -50, .wind_from_deg = 270, .wind_kt = 60, .magvar_deg = -15},
        {47.5, -122.25}, 0);
    std::map<std::uint32_t, double> fed;
    for (const HostValue& v : AircraftHostValues(aircraft.State())) fed[v.token] = v.value;
    EXPECT_DOUBLE_EQ(fed[TOKEN_LATITUDE], 47.5 * 111130.555557);
    // West longitude −122.25 is fed as 237.75 before scaling.
    EXPECT_DOUBLE_EQ(fed[TOKEN_LONGITUDE], (360 - 122.25) * 781874935307.4);
    EXPECT_NEAR(fed[TOKEN_GROUND_SPEED], 453.98237851264 * 1852 / 3600, 1e-9);
    // 223.15 K is the −50 C outside air temperature.
    EXPECT_NEAR(fed[TOKEN_MACH], 450 / std::sqrt(1517 * 223.15) * 20480, 1e-9);
    EXPECT_EQ(fed[TOKEN_MAGVAR], -15);
    EXPECT_EQ(fed[TOKEN_WIND_DIRECTION], 270);
    EXPECT_EQ(fed[TOKEN_WIND_SPEED], 60);
    EXPECT_EQ(fed[TOKEN_OAT], -50);
    EXPECT_EQ(fed[TOKEN_MAIN_POWER], 1);
    EXPECT_DOUBLE_EQ(LongitudeUnits(10), 10 * 781874935307.4);
}

}  // namespace
}  // namespace flight
