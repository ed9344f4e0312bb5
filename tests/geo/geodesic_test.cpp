// Distance, course and destination on the WGS84 ellipsoid against geodesics whose lengths are
// known: arcs of the equator and of a meridian worked out from the ellipsoid's axes, and
// GeographicLib's published JFK-to-Singapore route; then steps of the aircraft's motion there
// and back.
#include "panelhost/geo/geodesic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/case_name.h"
#include "tests/geo/wgs84_arcs.h"

namespace {

using geo::CourseDeg;
using geo::DistanceNm;
using geo::GeoPoint;
using geo::PositionAfter;

using namespace wgs84_arcs;

struct KnownGeodesic {
    const char* name;
    GeoPoint from;
    GeoPoint to;
    double metres;
    double metres_tolerance;
    double course_deg;           // at `from`, true
    double course_tolerance_deg;
};

constexpr KnownGeodesic kKnownGeodesics[] = {
    {"a_minute_east_along_the_equator", {0, 0}, {0, 1.0 / 60}, kEquatorMinuteM, 1e-6, 90, 1e-9},
    {"a_minute_west_along_the_equator", {0, 0}, {0, -1.0 / 60}, kEquatorMinuteM, 1e-6, 270, 1e-9},
    {"west_across_the_antimeridian", {0, -179.995}, {0, 179.995}, kEquatorHundredthDegreeM, 1e-6,
     270, 1e-9},
    {"a_minute_south_along_the_meridian", {0, 0}, {-1.0 / 60, 0}, kMeridianMinuteAtEquatorM, 1e-3,
     180, 1e-9},
    {"equator_to_the_north_pole", {0, 0}, {90, 0}, kQuarterMeridianM, 1e-3, 0, 1e-9},
    // GeodSolve's example: 40:38:23N 073:46:44W to 01:21:33N 103:59:22E gives 15347628 m,
    // leaving on 003:18:29.9.
    {"jfk_to_singapore",
     {40 + 38 / 60.0 + 23 / 3600.0, -(73 + 46 / 60.0 + 44 / 3600.0)},
     {1 + 21 / 60.0 + 33 / 3600.0, 103 + 59 / 60.0 + 22 / 3600.0},
     15347628, 0.5, 3 + 18 / 60.0 + 29.9 / 3600.0, 0.05 / 3600},
};

class Geodesic : public testing::TestWithParam<KnownGeodesic> {};

TEST_P(Geodesic, DistanceAndCourse) {
    const KnownGeodesic& c = GetParam();
    EXPECT_NEAR(DistanceNm(c.from, c.to), c.metres / kMetresPerNm,
                c.metres_tolerance / kMetresPerNm);
    EXPECT_NEAR(CourseDeg(c.from, c.to), c.course_deg, c.course_tolerance_deg);
}

// The known length flown on the known course, as an hour at that many NM an hour, ends at the
// other point. The published course's last digit (0.05") moves Singapore by about 4 m.
TEST_P(Geodesic, ThePositionAfterFlyingItIsTheOtherEnd) {
    const KnownGeodesic& c = GetParam();
    const GeoPoint reached = PositionAfter(c.from, c.course_deg, c.metres / kMetresPerNm, 3600);
    EXPECT_LT(DistanceNm(reached, c.to), (c.metres_tolerance + 5) / kMetresPerNm);
    EXPECT_GE(reached.lon_deg, -180);
    EXPECT_LE(reached.lon_deg, 180);
}

INSTANTIATE_TEST_SUITE_P(Known, Geodesic, testing::ValuesIn(kKnownGeodesics), CaseName());

struct StepCase {
    const char* name;
    GeoPoint from;
    double course_deg;
    double speed_kt;
    double seconds;
    double course_back_deg;      // the course the inverse problem gives at `from`, [0, 360)
};

constexpr StepCase kSteps[] = {
    {"one_cycle_at_cruise", {47.45, -122.31}, 107.7, 450, 1.0 / 18, 107.7},
    {"an_hour_north_east", {51.47, -0.45}, 45, 480, 3600, 45},
    {"east_across_the_antimeridian", {-17.7, 179.9}, 80, 480, 600, 80},
    {"a_course_given_past_a_turn", {10, 20}, 450, 300, 1800, 90},
    {"a_negative_course", {-33.9, 151.2}, -30, 300, 1800, 330},
};

class Step : public testing::TestWithParam<StepCase> {};

TEST_P(Step, TheDistanceIsSpeedTimesTimeOnTheCourseFlown) {
    const StepCase& c = GetParam();
    const GeoPoint reached = PositionAfter(c.from, c.course_deg, c.speed_kt, c.seconds);
    EXPECT_NEAR(DistanceNm(c.from, reached), c.speed_kt * c.seconds / 3600, 1e-9);
    // Over a cycle's 12.5 m the last bits of the coordinates turn the course by 2e-9 degree.
    EXPECT_NEAR(CourseDeg(c.from, reached), c.course_back_deg, 1e-7);
    EXPECT_GE(reached.lon_deg, -180);
    EXPECT_LE(reached.lon_deg, 180);
}

INSTANTIATE_TEST_SUITE_P(Steps, Step, testing::ValuesIn(kSteps), CaseName());

}  // namespace
