// The distance from a leg: beside it, off its ends and on it, against arcs of the equator and of
// a meridian; the same either side of a leg; and within 0.01 NM of the geodesic offset on a leg
// of the length routes have.
#include "panelhost/geo/gnomonic_leg.h"

#include <gtest/gtest.h>

#include <cmath>

#include "panelhost/geo/geodesic.h"
#include "tests/support/case_name.h"
#include "tests/geo/wgs84_arcs.h"

namespace {

using geo::GeoPoint;
using geo::GnomonicLeg;

using namespace wgs84_arcs;

// Points around the leg along the equator from 1 degree west to 1 degree east, 120 equator
// minutes long. The projection is centred on 0N 0E; its stretch at 1.25 degrees from the centre
// (tan 1.25 - tan 1 against the arc) lengthens 15 minutes of the equator by about 0.006 NM.
struct PointCase {
    const char* name;
    GeoPoint point;
    double distance_nm;
    double tolerance_nm;
};

const PointCase kEquatorLegPoints[] = {
    {"on_the_leg", {0, 0.3}, 0, 1e-9},
    {"a_minute_north_of_the_middle", {1.0 / 60, 0}, kMeridianMinuteAtEquatorNm, 1e-6},
    {"a_minute_south_of_the_middle", {-1.0 / 60, 0}, kMeridianMinuteAtEquatorNm, 1e-6},
    {"a_minute_north_near_the_end", {1.0 / 60, 0.9}, kMeridianMinuteAtEquatorNm, 1e-3},
    {"past_the_end", {0, 1.25}, 15 * kEquatorMinuteNm, 0.01},
    {"before_the_start_and_aside", {1.0 / 60, -1.25},
     std::hypot(15 * kEquatorMinuteNm, kMeridianMinuteAtEquatorNm), 0.01},
};

class EquatorLeg : public testing::TestWithParam<PointCase> {};

TEST_P(EquatorLeg, DistanceFromTheLegSegment) {
    const PointCase& c = GetParam();
    const GnomonicLeg leg({0, -1}, {0, 1});
    EXPECT_NEAR(leg.DistanceNm(c.point), c.distance_nm, c.tolerance_nm);
}

INSTANTIATE_TEST_SUITE_P(Points, EquatorLeg, testing::ValuesIn(kEquatorLegPoints), CaseName());

TEST(GnomonicLeg, ItsLengthIsTheGeodesicsAlongTheEquator) {
    EXPECT_NEAR(GnomonicLeg({0, -1}, {0, 1}).length_nm(), 120 * kEquatorMinuteNm, 1e-9);
}

// A leg of 140 NM between two waypoints of the sample route's kind, and points 5 NM either side
// of it at its middle and near its start, placed along the geodesic square to the leg.
TEST(GnomonicLeg, FiveMilesEitherSideOfAMidLatitudeLegIsFiveMiles) {
    const GeoPoint from{47.45, -122.31};
    const GeoPoint to{46.6, -119.2};
    const GnomonicLeg leg(from, to);
    for (const double fraction : {0.5, 0.05}) {
        const GeoPoint on_leg = geo::PositionAfter(from, geo::CourseDeg(from, to),
                                                   fraction * leg.length_nm(), 3600);
        EXPECT_LT(leg.DistanceNm(on_leg), 1e-6) << fraction;
        const double along = geo::CourseDeg(on_leg, to);
        for (const double side : {90.0, -90.0}) {
            const GeoPoint aside = geo::PositionAfter(on_leg, along + side, 5, 3600);
            EXPECT_NEAR(leg.DistanceNm(aside), 5, 0.01) << fraction << " " << side;
        }
    }
}

TEST(GnomonicLeg, EqualEndsMeasureFromThePoint) {
    const GnomonicLeg leg({10, 20}, {10, 20});
    EXPECT_EQ(leg.length_nm(), 0);
    EXPECT_NEAR(leg.DistanceNm({10 + 1.0 / 60, 20}), geo::DistanceNm({10, 20}, {10 + 1.0 / 60, 20}),
                1e-6);
}

}  // namespace

// The bound that lets a search for the nearest leg pass a leg over: never above the distance,
// on legs of several lengths and latitudes and for points all around them out to 1000 NM, and
// close enough to pass a leg over once a point is well past its end.
TEST(GnomonicLeg, TheLowerBoundNeverExceedsTheDistance) {
    const GeoPoint legs[][2] = {{{0, -1}, {0, 1}},          {{47.45, -122.31}, {46.6, -119.2}},
                                {{-33.9, 151.2}, {-37.8, 145}}, {{69.5, 18.9}, {78.2, 15.6}},
                                {{10, 20}, {10, 20}}};
    for (const auto& ends : legs) {
        const GnomonicLeg leg(ends[0], ends[1]);
        for (double course = 0; course < 360; course += 15) {
            for (const double nm : {0.0, 0.5, 3.0, 40.0, 150.0, 1000.0}) {
                for (const GeoPoint& from : {ends[0], ends[1]}) {
                    const GeoPoint point = geo::PositionAfter(from, course, nm, 3600);
                    EXPECT_LE(leg.DistanceLowerBoundNm(point), leg.DistanceNm(point))
                        << ends[0].lat_deg << " " << course << " " << nm;
                }
            }
        }
    }
    const GnomonicLeg equator({0, -1}, {0, 1});
    EXPECT_GT(equator.DistanceLowerBoundNm({0, 2}), 50);   // 60 equator minutes past its end
}
