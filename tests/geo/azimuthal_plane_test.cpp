// The azimuthal equidistant plane: a point lies at its geodesic distance from the centre in its
// true direction, arcs of the equator and of a meridian land where worked out by hand, and the
// plane's point turns back into the same position.
#include "panelhost/geo/azimuthal_plane.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/angles.h"
#include "panelhost/geo/geodesic.h"
#include "tests/support/case_name.h"
#include "tests/geo/wgs84_arcs.h"

namespace {

using geo::FromAzimuthalPlane;
using geo::GeoPoint;
using geo::PlanePoint;
using geo::ToAzimuthalPlane;

using namespace wgs84_arcs;

// The offsets that point should have east and north of centre, in NM, each with its own tolerance.
struct KnownPlace {
    const char* name;
    GeoPoint centre;
    GeoPoint point;
    double east_nm;
    double north_nm;
    double tolerance_nm;
};

// In the antimeridian case the point is 180 - 0.011667 degrees. Going west from -179.995 across
// 180 is 0.005 + 0.011667 = 1/60 degree, one equator minute, so east is negative.
constexpr KnownPlace kKnownPlaces[] = {
    {"a_minute_east_along_the_equator", {0, 0}, {0, 1.0 / 60}, kEquatorMinuteNm, 0, 1e-9},
    {"a_minute_west_across_the_antimeridian", {0, -179.995}, {0, 179.98833333333333},
     -kEquatorMinuteNm, 0, 1e-9},
    {"the_north_pole_from_the_equator", {0, 30}, {90, 0}, 0, kQuarterMeridianNm, 1e-6},
    {"the_south_pole_from_the_equator", {0, -100}, {-90, 0}, 0, -kQuarterMeridianNm, 1e-6},
};

class PlaceOnPlane : public testing::TestWithParam<KnownPlace> {};

TEST_P(PlaceOnPlane, LandsAtItsArcFromTheCentre) {
    const KnownPlace& c = GetParam();
    const PlanePoint p = ToAzimuthalPlane(c.centre, c.point);
    EXPECT_NEAR(p.east_nm, c.east_nm, c.tolerance_nm);
    EXPECT_NEAR(p.north_nm, c.north_nm, c.tolerance_nm);
}

INSTANTIATE_TEST_SUITE_P(Known, PlaceOnPlane, testing::ValuesIn(kKnownPlaces), CaseName());

// These cases carry no expected numbers; they are checked against geo::DistanceNm and
// geo::CourseDeg.
struct PlaneCase {
    const char* name;
    GeoPoint centre;
    GeoPoint point;
};

constexpr PlaneCase kPlaneCases[] = {
    {"a_route_leg", {47.45, -122.31}, {46.6, -119.2}},
    {"across_the_antimeridian", {-17.7, 177.4}, {-14.3, -170.7}},
    {"over_the_pole", {80, 0}, {80, 180}},
    {"nearly_a_quarter_round", {0, 0}, {-30, 150}},
};

class Plane : public testing::TestWithParam<PlaneCase> {};

TEST_P(Plane, DistanceAndDirectionFromTheCentreAreTrue) {
    const PlaneCase& c = GetParam();
    const PlanePoint p = ToAzimuthalPlane(c.centre, c.point);
    EXPECT_NEAR(std::hypot(p.east_nm, p.north_nm), geo::DistanceNm(c.centre, c.point), 1e-6);
    // atan2 of east over north measures clockwise from north, as courses do: east 1 and north 0
    // give 90 degrees.
    const double direction = std::atan2(p.east_nm, p.north_nm) / RAD_PER_DEG;
    // remainder folds the difference into [-180, 180], so 359.9 against -0.1 counts as equal.
    EXPECT_NEAR(std::remainder(direction - geo::CourseDeg(c.centre, c.point), 360), 0, 1e-9);
}

TEST_P(Plane, BackFromThePlaneIsTheSamePosition) {
    const PlaneCase& c = GetParam();
    const GeoPoint back = FromAzimuthalPlane(c.centre, ToAzimuthalPlane(c.centre, c.point));
    EXPECT_NEAR(back.lat_deg, c.point.lat_deg, 1e-9);
    // The same fold lets a longitude of 180 match one of -180.
    EXPECT_NEAR(std::remainder(back.lon_deg - c.point.lon_deg, 360), 0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Points, Plane, testing::ValuesIn(kPlaneCases), CaseName());

}  // namespace
