// Geodesic legs: the sampled points lie on the geodesic, no further apart than asked, and a long
// east-west leg away from the equator bulges toward the pole as a great circle does.
#include "panelhost/geo/geodesic_points.h"

#include <gtest/gtest.h>

#include <cmath>

#include "panelhost/geo/geodesic.h"
#include "tests/support/case_name.h"

namespace {

using geo::DistanceNm;
using geo::GeoPoint;
using geo::GeodesicPoints;

struct LegCase {
    const char* name;
    GeoPoint from;
    GeoPoint to;
    double step_nm;
};

constexpr LegCase kLegCases[] = {
    {"short_leg", {47.45, -122.31}, {47.0, -121.0}, 2},
    {"transatlantic", {40.64, -73.78}, {51.47, -0.45}, 25},
    {"across_the_antimeridian", {-17.7, 177.4}, {-14.3, -170.7}, 10},
    {"over_the_pole", {80, 0}, {80, 180}, 20},
    {"due_south", {10, 20}, {-10, 20}, 50},
};

class Leg : public testing::TestWithParam<LegCase> {};

TEST_P(Leg, PointsLieOnTheGeodesicAtMostAStepApart) {
    const LegCase& c = GetParam();
    const std::vector<GeoPoint> points = GeodesicPoints(c.from, c.to, c.step_nm);
    ASSERT_GE(points.size(), 3u);
    EXPECT_EQ(points.front().lat_deg, c.from.lat_deg);
    EXPECT_EQ(points.front().lon_deg, c.from.lon_deg);
    EXPECT_EQ(points.back().lat_deg, c.to.lat_deg);
    EXPECT_EQ(points.back().lon_deg, c.to.lon_deg);
    const double length = DistanceNm(c.from, c.to);
    for (std::size_t i = 1; i < points.size(); ++i) {
        // On the geodesic, a point splits its length exactly (to well under a metre).
        EXPECT_NEAR(DistanceNm(c.from, points[i]) + DistanceNm(points[i], c.to), length, 1e-4)
            << i;
        EXPECT_LE(DistanceNm(points[i - 1], points[i]), c.step_nm + 1e-6) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Legs, Leg, testing::ValuesIn(kLegCases), CaseName());

struct BulgeCase {
    const char* name;
    double lat_deg;
    double middle_lat_deg;   // of the great circle through (lat, -30) and (lat, 30) on a sphere
};

constexpr BulgeCase kBulgeCases[] = {
    {"north", 60, 63.43},
    {"south", -60, -63.43},
};

class Bulge : public testing::TestWithParam<BulgeCase> {};

TEST_P(Bulge, LongEastWestLegCurvesPoleward) {
    const BulgeCase& c = GetParam();
    const std::vector<GeoPoint> points = GeodesicPoints({c.lat_deg, -30}, {c.lat_deg, 30}, 10);
    GeoPoint furthest = points.front();
    for (const GeoPoint& p : points) {
        EXPECT_GE(std::fabs(p.lat_deg), std::fabs(c.lat_deg) - 1e-9);
        if (std::fabs(p.lat_deg) > std::fabs(furthest.lat_deg)) furthest = p;
    }
    // Furthest from the equator halfway, within a sample's spacing (10 NM, under half a degree
    // of longitude up there); the ellipsoid moves the sphere's figure by hundredths of a degree.
    EXPECT_NEAR(furthest.lon_deg, 0, 0.5);
    EXPECT_NEAR(furthest.lat_deg, c.middle_lat_deg, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Hemispheres, Bulge, testing::ValuesIn(kBulgeCases), CaseName());

TEST(GeodesicPoints, AFineStepOnALongLegIsCappedAtMaxPoints) {
    const std::vector<GeoPoint> points = GeodesicPoints({0, 0}, {0, 90}, 0.001, 100);
    EXPECT_EQ(points.size(), 100u);
}

TEST(GeodesicPoints, EqualEndsGiveBoth) {
    const std::vector<GeoPoint> points = GeodesicPoints({12, 34}, {12, 34}, 1);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1].lat_deg, 12);
    EXPECT_EQ(points[1].lon_deg, 34);
}

TEST(DistanceNm, AMinuteOfLatitudeAtTheEquatorIsANauticalMileAndABit) {
    // 1843 m on WGS84, against the 1852 m of a nautical mile.
    EXPECT_NEAR(DistanceNm({0, 0}, {1.0 / 60, 0}), 1842.9 / 1852, 1e-3);
    // Half a meridian, pole to pole: twice the quadrant of 10001.966 km.
    EXPECT_NEAR(DistanceNm({0, 0}, {0, 180}), 2 * 10001.966 / 1.852, 0.05);
}

}  // namespace
