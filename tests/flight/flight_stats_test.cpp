// Flight statistics: waypoint passages in order with their closest approach, and the distance
// from the route's legs.
#include <gtest/gtest.h>

#include "panelhost/flight/flight_stats.h"
#include "panelhost/geo/geodesic.h"

namespace flight {
namespace {

// A route along the equator: 0, 1 and 2 degrees east.
std::vector<plan::Waypoint> EquatorRoute() { return {{0, 0, 1}, {0, 1, 2}, {0, 2, 3}}; }

TEST(OffRoute, DistanceFromTheNearestLegSegment) {
    const FlightStats stats(EquatorRoute());
    const double north_of_leg = geo::DistanceNm({0, 0.5}, {0.1, 0.5});
    int leg = 0;
    EXPECT_NEAR(stats.OffRouteNm({0, 0.1, 0.5, 2}, &leg), north_of_leg, 1e-3);
    EXPECT_EQ(leg, 1);
    EXPECT_NEAR(stats.OffRouteNm({0, -0.1, 1.5, 3}, &leg), north_of_leg, 1e-3);
    EXPECT_EQ(leg, 2);
    // Beyond the end of the route the distance is to the last waypoint, not to the extended leg.
    EXPECT_NEAR(stats.OffRouteNm({0, 0, 2.1, 3}), geo::DistanceNm({0, 2}, {0, 2.1}), 1e-3);
    EXPECT_NEAR(stats.route_length_nm(), geo::DistanceNm({0, 0}, {0, 2}), 1e-9);
}

// Flies a straight line 0.2 NM north of the equator route, moving the TO number on 0.5 NM
// before each waypoint as the unit does.
TEST(Passages, InOrderAtTheClosestApproachAfterTheUnitMovesOn) {
    FlightStats stats(EquatorRoute());
    const double offset_lat = 0.2 / 60;   // about 0.2 NM
    const double step_nm = 450.0 / 3600 / 18;
    int to = 1;
    double time = 0;
    for (double lon = 0; lon <= 2.05 && !stats.reached_last(); lon += step_nm / 60, time += 1) {
        for (int w = 0; w < 3; ++w) {
            if (to == w + 1 && to < 3 &&
                geo::DistanceNm({offset_lat, lon}, {0, static_cast<double>(w)}) <=
                    FlightStats::kArrivalNm) {
                ++to;
            }
        }
        stats.Record({time, offset_lat, lon, to}, step_nm);
    }
    ASSERT_TRUE(stats.reached_last());
    const auto& passages = stats.passages();
    ASSERT_EQ(passages.size(), 3u);
    for (int w = 0; w < 3; ++w) {
        EXPECT_EQ(passages[w].waypoint, w + 1);
        const double waypoint_lon = w;
        EXPECT_NEAR(passages[w].closest_nm,
                    geo::DistanceNm({offset_lat, waypoint_lon}, {0, waypoint_lon}), 0.01);
    }
    EXPECT_LT(passages[0].time_s, passages[1].time_s);
    EXPECT_LT(passages[1].time_s, passages[2].time_s);
    EXPECT_NEAR(stats.max_off_route_nm(), geo::DistanceNm({offset_lat, 1}, {0, 1}), 1e-3);
}

TEST(Passages, LastWaypointNeedsTheApproachWithinHalfAMile) {
    FlightStats stats(EquatorRoute());
    // Straight past every waypoint 0.6 NM to the north, the unit's TO number already at 3.
    const double lat = 0.6 / 60;
    for (double lon = 0; lon <= 2.2; lon += 0.001) stats.Record({lon, lat, lon, 3}, 0.06);
    EXPECT_FALSE(stats.reached_last());
    EXPECT_EQ(stats.passages().size(), 2u);
}

}  // namespace
}  // namespace flight
