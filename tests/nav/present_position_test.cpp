// The present position decoded from the host's latitude and longitude units into degrees, minutes
// and radians.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/nav/nav_fixture.h"
#include "tests/support/case_name.h"

namespace {

// One row per host latitude: the raw units fed in, and the degrees, whole degrees and minutes
// expected back; whole degrees and minutes are magnitudes, so -33.5 shows as 33 and 30.
struct LatitudeCase {
    const char* name;
    double units;               // token 71
    double deg;
    std::int32_t whole;
    double minutes;
};

// ShortOfWholeDegree shows the split rounding up: 45.99995 degrees is 0.00005 short of 46, which
// is 0.003 minutes, and the pair shown is 46 and 0.003.
const LatitudeCase kLatitudeCases[] = {
    {"Zero", 0.0, 0.0, 0, 0.0},
    {"South", -33.5 * LAT_UNITS_PER_DEG, -33.5, 33, 30.0},
    {"ShortOfWholeDegree", 45.99995 * LAT_UNITS_PER_DEG, 45.99995, 46, 0.003},
    {"SixDecimalDivisor", 111130.555557, 1.0, 1, 0.0},
};

class PresentLatitudeTest : public NavTest, public ::testing::WithParamInterface<LatitudeCase> {};

TEST_P(PresentLatitudeTest, DecodesDegreesMinutesAndRadians) {
    const LatitudeCase& c = GetParam();
    host.Set(TOKEN_LATITUDE, c.units);
    Update();
    EXPECT_NEAR(ins_state.pos_lat_deg, c.deg, 1e-12);
    EXPECT_EQ(ins_state.pos_lat_whole, c.whole);
    EXPECT_NEAR(ins_state.pos_lat_min, c.minutes, 1e-9);
    EXPECT_NEAR(ins_state.pos_lat_rad, c.deg * PI / 180, 1e-14);
}

INSTANTIATE_TEST_SUITE_P(Latitudes, PresentLatitudeTest, ::testing::ValuesIn(kLatitudeCases),
                         CaseName());

struct LongitudeCase {
    const char* name;
    double units;               // token 72, a 48-bit angle
    double deg;                 // east positive
    double tolerance;
    std::int32_t whole;
    double minutes;
};

// Units of 2^47, half the 48-bit circle, still decode just short of 180 east; 2^47 + 4 is exactly
// 180, and one unit more turns west, while whole degrees stay 180 on both sides.
const LongitudeCase kLongitudeCases[] = {
    {"HalfCircleIsStillEast", 140737488355328.0, 179.99999999999488, 0, 180, 0.0},
    {"TopOfEasternHalfIsExactly180", 140737488355332.0, 180.0, 0, 180, 0.0},
    {"NextUnitIsWest", 140737488355333.0, -179.99999999999872, 0, 180, 0.0},
    {"ThreeQuartersIsNinetyWest", 3.0 * 70368744177664.0, -90.0000000000077, 1e-12, 90, 0.0},
    {"Greenwich", 0.0, 0.0, 0, 0, 0.0},
};

class PresentLongitudeTest : public NavTest, public ::testing::WithParamInterface<LongitudeCase> {};

TEST_P(PresentLongitudeTest, DecodesDegreesMinutesAndRadians) {
    const LongitudeCase& c = GetParam();
    host.Set(TOKEN_LONGITUDE, c.units);
    Update();
    // A zero tolerance selects an exact comparison, because those rows pin the exact doubles at
    // the east-west boundary.
    if (c.tolerance == 0) {
        EXPECT_EQ(ins_state.pos_lon_deg, c.deg);
    } else {
        EXPECT_NEAR(ins_state.pos_lon_deg, c.deg, c.tolerance);
    }
    EXPECT_EQ(ins_state.pos_lon_whole, c.whole);
    EXPECT_NEAR(ins_state.pos_lon_min, c.minutes, 1e-6);
    EXPECT_NEAR(ins_state.pos_lon_rad, c.deg * PI / 180, 1e-14);
}

INSTANTIATE_TEST_SUITE_P(Longitudes, PresentLongitudeTest, ::testing::ValuesIn(kLongitudeCases),
                         CaseName());

// Any service number other than the pre-update one leaves everything untouched: nothing is looked
// up or sent, the pending waypoint request stays at its starting 1, and position and ground speed
// stay at 0.
TEST_F(NavTest, ServicesOtherThanUpdateDoNothing) {
    SetPosition(10, 20);
    host.Set(TOKEN_GROUND_SPEED, 200);
    for (std::int32_t service : {2, 12, 0, 7}) {
        InsUpdateCallback(nullptr, service, 0);
    }
    EXPECT_TRUE(host.lookups().empty());
    EXPECT_TRUE(host.key_events().empty());
    EXPECT_EQ(ins_state.wpt_reload, 1);
    EXPECT_EQ(ins_state.pos_lat_deg, 0);
    EXPECT_EQ(ins_state.gs_kt, 0);
}

}  // namespace
