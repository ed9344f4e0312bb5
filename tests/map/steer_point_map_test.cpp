// Where HOLD steers, on the map: a diamond at the point and a dashed line to it from the aircraft
// when the point lies on the map, whether or not it is a waypoint, over the legend too; an arrow
// at the edge toward it when it lies off the map; and the map's framing, which does not reach out
// for it.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "panelhost/map/map_style.h"
#include "panelhost/map/map_view.h"
#include "tests/map/map_pixels.h"
#include "tests/support/case_name.h"

namespace {

using geo::GeoPoint;
using map_pixels::CountColour;
using map_pixels::Difference;
using map_pixels::PixelAt;
using map_pixels::Surface;
using moving_map::MapScene;
using moving_map::MapView;
using moving_map::Orientation;
using moving_map::PixelPoint;
namespace style = moving_map::style;

MapScene Route(int to_index, GeoPoint aircraft) {
    MapScene scene;
    scene.route = {{45.0, -122.0}, {46.0, -121.9}, {47.0, -121.8}, {48.0, -121.9}};
    scene.to_index = to_index;
    scene.aircraft = moving_map::AircraftMark{aircraft, 10};
    return scene;
}

// Pixels of the steer colour in the 3 x 3 pixels around a point.
int SteerPixelsAround(cairo_surface_t* map, PixelPoint p) {
    const int col = static_cast<int>(p.x), row = static_cast<int>(p.y);
    return CountColour(map, style::kSteer, 40, col - 1, row - 1, col + 2, row + 2);
}

struct OnMapCase {
    const char* name;
    int to_index;
    std::optional<GeoPoint> steer;
    std::optional<PixelPoint> steer_pixel;   // where the point lies, when `steer` is empty
    Orientation orientation;
};

const OnMapCase kOnMapCases[] = {
    {"to_the_to_waypoint", 2, GeoPoint{47.0, -121.8}, std::nullopt, Orientation::kNorthUp},
    {"to_a_point_that_is_no_waypoint", -1, GeoPoint{46.6, -120.9}, std::nullopt,
     Orientation::kNorthUp},
    {"to_the_to_waypoint_track_up", 2, GeoPoint{47.0, -121.8}, std::nullopt,
     Orientation::kTrackUp},
    // The legend takes the bottom right corner of the 800 x 600 map.
    {"to_a_point_under_the_legend", -1, std::nullopt, PixelPoint{740, 565},
     Orientation::kNorthUp},
};

class SteerOnTheMap : public testing::TestWithParam<OnMapCase> {};

TEST_P(SteerOnTheMap, DiamondAtThePointAndADashedLineFromTheAircraft) {
    const OnMapCase& c = GetParam();
    MapScene scene = Route(c.to_index, {46.2, -121.88});
    MapView view = moving_map::FitRoute(scene, 800, 600);
    view.orientation = c.orientation;
    view.up_deg = 35;
    // Without a steer point nothing on the map has its colour.
    EXPECT_EQ(CountColour(map_pixels::DrawnMap(scene, view).get(), style::kSteer, 40, 0, 0, 800,
                          600),
              0);

    scene.steer_point = c.steer ? *c.steer : moving_map::Unproject(view, *c.steer_pixel);
    const Surface map = map_pixels::DrawnMap(scene, view);
    const PixelPoint point = moving_map::Project(view, *scene.steer_point);
    const double r = style::kSteerMarkerRadius;
    for (PixelPoint edge : {PixelPoint{r / 2, -r / 2}, PixelPoint{-r / 2, r / 2},
                            PixelPoint{-r / 2, -r / 2}}) {
        EXPECT_GE(SteerPixelsAround(map.get(), {point.x + edge.x, point.y + edge.y}), 3)
            << "diamond edge at " << edge.x << "," << edge.y;
    }
    // Dashes along the middle of the line, drawn for about 9 pixels in every 15.
    const PixelPoint aircraft = moving_map::Project(view, scene.aircraft->position);
    int dashed = 0;
    constexpr int kSamples = 40;
    for (int i = 0; i < kSamples; ++i) {
        const double f = 0.3 + 0.4 * i / (kSamples - 1);
        dashed += SteerPixelsAround(map.get(), {aircraft.x + f * (point.x - aircraft.x),
                                                aircraft.y + f * (point.y - aircraft.y)}) > 0;
    }
    EXPECT_GE(dashed, kSamples * 4 / 10);
    EXPECT_LT(dashed, kSamples);
}

INSTANTIATE_TEST_SUITE_P(Points, SteerOnTheMap, testing::ValuesIn(kOnMapCases), CaseName());

// The TO waypoint is marked and numbered already, so the diamond on it goes without "HOLD"; on
// any other waypoint the word says what the diamond is. Without an aircraft there is no line:
// the steer colour is the diamond's and the word's alone.
TEST(SteerLabel, NamesHoldOnlyAwayFromTheToWaypoint) {
    const GeoPoint third{47.0, -121.8};
    const auto steer_pixels = [&](int to_index) {
        MapScene scene = Route(to_index, {46.2, -121.88});
        const MapView view = moving_map::FitRoute(scene, 800, 600);
        scene.aircraft.reset();
        scene.steer_point = third;
        return CountColour(map_pixels::DrawnMap(scene, view).get(), style::kSteer, 40, 0, 0, 800,
                           600);
    };
    const int on_to = steer_pixels(2);
    const int on_another = steer_pixels(1);
    EXPECT_GT(on_to, 20) << "no diamond";
    EXPECT_GT(on_another - on_to, 40) << "no HOLD beside a diamond that is not on the TO waypoint";
}

struct OffMapCase {
    const char* name;
    GeoPoint aircraft;
    GeoPoint steer;
    Orientation orientation;
    double up_deg;
    bool titled;
};

const OffMapCase kOffMapCases[] = {
    {"toward_0N_0E_from_seattle", {47.45, -122.31}, {0, 0}, Orientation::kNorthUp, 0, false},
    {"toward_0N_0E_from_seattle_track_up", {47.45, -122.31}, {0, 0}, Orientation::kTrackUp, 90,
     false},
    {"south_west_past_a_corner", {47.45, -122.31}, {40, -132}, Orientation::kNorthUp, 0, false},
    {"due_north_below_the_title_band", {47, -122}, {60, -122}, Orientation::kNorthUp, 0, true},
};

class SteerOffTheMap : public testing::TestWithParam<OffMapCase> {};

TEST_P(SteerOffTheMap, ArrowAtTheEdgeWhereTheLineToItLeaves) {
    const OffMapCase& c = GetParam();
    MapScene scene;
    scene.aircraft = moving_map::AircraftMark{c.aircraft, 70};
    scene.steer_point = c.steer;
    if (c.titled) scene.title = "title";
    // Centred on the aircraft, as the window's map is: the line to the point runs straight.
    MapView view;
    view.centre = c.aircraft;
    view.nm_per_pixel = 1;
    view.orientation = c.orientation;
    view.up_deg = c.up_deg;
    view.width = 640;
    view.height = 640;
    const PixelPoint middle{320, 320};
    const PixelPoint far = moving_map::Project(view, c.steer);
    const double length = std::hypot(far.x - middle.x, far.y - middle.y);
    ASSERT_GT(length, 400);
    const double dx = (far.x - middle.x) / length, dy = (far.y - middle.y) / length;
    // The tip, where the line crosses the map's edge 4 pixels in, under the title band.
    const double top = style::TitleBandHeight(scene) + 4.0;
    double t = 1e9;
    if (dx > 0) t = std::min(t, (636 - middle.x) / dx);
    if (dx < 0) t = std::min(t, (4 - middle.x) / dx);
    if (dy > 0) t = std::min(t, (636 - middle.y) / dy);
    if (dy < 0) t = std::min(t, (top - middle.y) / dy);
    const PixelPoint tip{middle.x + t * dx, middle.y + t * dy};

    const Surface map = map_pixels::DrawnMap(scene, view);
    // Inside the arrow 16 pixels back from its tip and 5 to the side, off the line's dashes.
    for (double side : {-5.0, 5.0}) {
        const PixelPoint inside{tip.x - 16 * dx - side * dy, tip.y - 16 * dy + side * dx};
        EXPECT_LE(Difference(PixelAt(map.get(), inside.x, inside.y), style::kSteer), 30)
            << map_pixels::Text(PixelAt(map.get(), inside.x, inside.y)) << " at " << inside.x
            << "," << inside.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Points, SteerOffTheMap, testing::ValuesIn(kOffMapCases), CaseName());

TEST(SteerPoint, FramingTheMapLeavesAFarSteerPointOut) {
    MapScene scene = Route(0, {45.0, -122.0});
    const MapView without = moving_map::FitRoute(scene, 800, 600);
    const double from_anywhere = moving_map::FitRouteFromAnyPoint(scene, 800, 600);
    scene.steer_point = GeoPoint{0, 0};
    const MapView with = moving_map::FitRoute(scene, 800, 600);
    EXPECT_EQ(with.centre.lat_deg, without.centre.lat_deg);
    EXPECT_EQ(with.centre.lon_deg, without.centre.lon_deg);
    EXPECT_EQ(with.nm_per_pixel, without.nm_per_pixel);
    EXPECT_EQ(moving_map::FitRouteFromAnyPoint(scene, 800, 600), from_anywhere);
}

}  // namespace
