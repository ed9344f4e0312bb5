// The map's projection (distances and directions from the centre, north up and track up, round
// trips), zooming about the centre and framing a scene.
#include "panelhost/map/map_view.h"

#include <GeographicLib/Geodesic.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "panelhost/geo/geodesic.h"
#include "panelhost/map/map_style.h"
#include "tests/support/case_name.h"

namespace {

using geo::GeoPoint;
using moving_map::FitRoute;
using moving_map::MapScene;
using moving_map::MapView;
using moving_map::Orientation;
using moving_map::PixelPoint;

// The international nautical mile is exactly 1852 m. It converts nautical miles to metres for
// GeographicLib, and it converts the round-trip error back to metres.
constexpr double kMetresPerNm = 1852;

// Solves the direct geodesic problem on the WGS84 ellipsoid: from `from`, it sets off along
// `bearing_deg` (clockwise from north) for the given distance and returns the end point. This
// places test points at a known distance and direction without going through the projection under
// test.
GeoPoint Travel(GeoPoint from, double bearing_deg, double distance_nm) {
    GeoPoint to;
    GeographicLib::Geodesic::WGS84().Direct(from.lat_deg, from.lon_deg, bearing_deg,
                                            distance_nm * kMetresPerNm, to.lat_deg, to.lon_deg);
    return to;
}

// Every view built here is 800 x 600, so its middle is at pixel (400, 300). The zoom test and the
// round-trip pixels depend on that.
MapView View(GeoPoint centre, double nm_per_pixel, Orientation orientation, double up_deg) {
    MapView view;
    view.centre = centre;
    view.nm_per_pixel = nm_per_pixel;
    view.orientation = orientation;
    view.up_deg = up_deg;
    view.width = 800;
    view.height = 600;
    return view;
}

// A point `distance_nm` from the centre along `bearing_deg` lands at the middle of the map plus
// (right, down) pixels.
struct PlacementCase {
    // Used by CaseName to label each instantiation.
    const char* name;
    GeoPoint centre;
    Orientation orientation;
    double up_deg;
    double bearing_deg;
    double distance_nm;
    double nm_per_pixel;
    double right_px;
    double down_px;
};

// Expected offsets follow from distance / nm_per_pixel along the bearing turned by up_deg in track
// up. For example, at 300 up, north lies 60 degrees clockwise of up, so 80 px splits into 80 sin
// 60 right and 80 cos 60 up. At 90 up, north points left. North up ignores up_deg, so 30 nm south
// at 0.25 is 120 px down.
constexpr PlacementCase kPlacementCases[] = {
    {"north_up_60_nm_north", {47, -122}, Orientation::kNorthUp, 0, 0, 60, 0.5, 0, -120},
    {"north_up_60_nm_east", {47, -122}, Orientation::kNorthUp, 0, 90, 60, 0.5, 120, 0},
    {"north_up_ignores_up_deg", {47, -122}, Orientation::kNorthUp, 90, 180, 30, 0.25, 0, 120},
    {"north_up_high_latitude_west", {78, 15}, Orientation::kNorthUp, 0, 270, 100, 1, -100, 0},
    {"track_up_090_east_is_up", {47, -122}, Orientation::kTrackUp, 90, 90, 60, 0.5, 0, -120},
    {"track_up_090_north_is_left", {47, -122}, Orientation::kTrackUp, 90, 0, 60, 0.5, -120, 0},
    {"track_up_180_north_is_down", {-33, 151}, Orientation::kTrackUp, 180, 0, 40, 0.2, 0, 200},
    {"track_up_045_north_east_is_up", {10, 170}, Orientation::kTrackUp, 45, 45, 50, 1, 0, -50},
    {"track_up_300_north_is_up_right", {51, 0}, Orientation::kTrackUp, 300, 0, 80, 1,
     80 * 0.86602540378, -80 * 0.5},
};

class Placement : public testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, PointLandsAtItsDistanceAndDirection) {
    const PlacementCase& c = GetParam();
    const MapView view = View(c.centre, c.nm_per_pixel, c.orientation, c.up_deg);
    const PixelPoint p = Project(view, Travel(c.centre, c.bearing_deg, c.distance_nm));
    // A tolerance of 1e-6 pixel requires the projection to keep geodesic distance and azimuth from
    // the centre essentially exactly, even at 78 degrees north.
    EXPECT_NEAR(p.x, view.width / 2.0 + c.right_px, 1e-6);
    EXPECT_NEAR(p.y, view.height / 2.0 + c.down_px, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Views, Placement, testing::ValuesIn(kPlacementCases), CaseName());

struct RoundTripCase {
    const char* name;
    GeoPoint centre;
    Orientation orientation;
    double up_deg;
    double nm_per_pixel;
};

// These cases stress the conversion: a centre 0.05 degrees from the antimeridian, where pixels to
// the east lie past 180, and a scale of 0.002 nm per pixel.
constexpr RoundTripCase kRoundTripCases[] = {
    {"mid_latitude_north_up", {47.4, -122.3}, Orientation::kNorthUp, 0, 0.4},
    {"mid_latitude_track_up", {47.4, -122.3}, Orientation::kTrackUp, 137, 0.4},
    {"arctic_track_up", {82, 40}, Orientation::kTrackUp, 250, 2},
    {"antimeridian_north_up", {-17, 179.95}, Orientation::kNorthUp, 0, 1.5},
    {"zoomed_far_in", {0, 0}, Orientation::kTrackUp, 10, 0.002},
};

class RoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, PixelToPositionAndBack) {
    const RoundTripCase& c = GetParam();
    const MapView view = View(c.centre, c.nm_per_pixel, c.orientation, c.up_deg);
    // The pixels include both corners, a fractional pixel, a near-corner and the exact middle,
    // where the distance from the centre is zero and a direction from it is undefined.
    for (PixelPoint pixel : {PixelPoint{0, 0}, PixelPoint{800, 600}, PixelPoint{123.5, 456.25},
                             PixelPoint{400, 300}, PixelPoint{799, 1}}) {
        const PixelPoint back = Project(view, Unproject(view, pixel));
        EXPECT_NEAR(back.x, pixel.x, 1e-6) << pixel.x << "," << pixel.y;
        EXPECT_NEAR(back.y, pixel.y, 1e-6) << pixel.x << "," << pixel.y;
    }
}

TEST_P(RoundTrip, PositionToPixelAndBack) {
    const RoundTripCase& c = GetParam();
    const MapView view = View(c.centre, c.nm_per_pixel, c.orientation, c.up_deg);
    for (double bearing : {0.0, 77.0, 181.0, 299.0}) {
        // Each point lies 150 pixels from the middle at the view's own scale. With bearings in all
        // four quadrants, every point stays inside the 800 x 600 map for every case.
        const GeoPoint point = Travel(c.centre, bearing, 150 * c.nm_per_pixel);
        const GeoPoint back = Unproject(view, Project(view, point));
        // A round trip must land within 1 cm of where it started.
        EXPECT_LT(geo::DistanceNm(point, back) * kMetresPerNm, 0.01) << bearing;
    }
}

INSTANTIATE_TEST_SUITE_P(Views, RoundTrip, testing::ValuesIn(kRoundTripCases), CaseName());

TEST(Zoomed, KeepsTheCentreAndScalesDistancesFromIt) {
    // Track up at 120 degrees, so the check covers zoom together with rotation.
    const MapView view = View({47, -122}, 0.5, Orientation::kTrackUp, 120);
    const GeoPoint point = Travel(view.centre, 200, 40);
    const PixelPoint before = Project(view, point);
    // A factor of 2 halves nm_per_pixel (0.5 to 0.25), and a factor of 0.25 later takes it from
    // 0.25 to 1. The factor divides the scale.
    const MapView zoomed = Zoomed(view, 2);
    EXPECT_DOUBLE_EQ(zoomed.nm_per_pixel, 0.25);
    EXPECT_EQ(zoomed.centre.lat_deg, view.centre.lat_deg);
    EXPECT_EQ(zoomed.centre.lon_deg, view.centre.lon_deg);
    const PixelPoint middle = Project(zoomed, view.centre);
    EXPECT_NEAR(middle.x, 400, 1e-9);
    EXPECT_NEAR(middle.y, 300, 1e-9);
    const PixelPoint after = Project(zoomed, point);
    // The point lies 40 nm out, which is 80 px at 0.5 and 160 px at 0.25. Its offset from the
    // middle doubles on both axes, and its direction is unchanged.
    EXPECT_NEAR(after.x - 400, 2 * (before.x - 400), 1e-6);
    EXPECT_NEAR(after.y - 300, 2 * (before.y - 300), 1e-6);
    EXPECT_DOUBLE_EQ(Zoomed(zoomed, 0.25).nm_per_pixel, 1);
}

TEST(Zoomed, StaysWithinItsLimits) {
    const MapView view = View({0, 0}, 1, Orientation::kNorthUp, 0);
    // A factor of 1e9 would give 1e-9 nm per pixel and a factor of 1e-9 would give 1e9. Both are
    // clamped to the scale limits.
    EXPECT_DOUBLE_EQ(Zoomed(view, 1e9).nm_per_pixel, moving_map::kMinNmPerPixel);
    EXPECT_DOUBLE_EQ(Zoomed(view, 1e-9).nm_per_pixel, moving_map::kMaxNmPerPixel);
}

// route and track are both framed. titled gives the scene a title, which adds a band above the
// margin.
struct FitCase {
    const char* name;
    std::vector<GeoPoint> route;
    std::vector<GeoPoint> track;
    bool titled;
    int width;
    int height;
};

// The track case strays south of both route points, to 39.5, so framing must include track points
// as well as the route.
const FitCase kFitCases[] = {
    {"short_route_wide_map",
     {{47.45, -122.31}, {47.0, -121.0}, {45.9, -119.0}, {43.56, -116.22}}, {}, true, 1200, 900},
    {"tall_route_narrow_map", {{60, 10}, {55, 10.5}, {50, 9.5}}, {}, false, 400, 700},
    {"track_beyond_the_route", {{40, -75}, {41, -74}}, {{40, -75}, {39.5, -74.8}, {41, -74}},
     true, 800, 600},
    {"across_the_antimeridian", {{-17.7, 177.4}, {-14.3, -170.7}, {-18.1, 178.4}}, {}, true,
     1000, 700},
    {"atlantic_crossing", {{40.6, -73.8}, {53.3, -60.4}, {55, -30}, {53.4, -6.3}, {51.5, -0.5}},
     {}, true, 1200, 900},
};

class Fit : public testing::TestWithParam<FitCase> {};

TEST_P(Fit, EveryPointWithinTheMarginsAndTheMapFilled) {
    const FitCase& c = GetParam();
    MapScene scene;
    scene.route = c.route;
    scene.track = c.track;
    if (c.titled) scene.title = "title";
    const MapView view = FitRoute(scene, c.width, c.height);
    EXPECT_EQ(view.orientation, Orientation::kNorthUp);
    const double margin = moving_map::kFitMarginPx;
    // The bound is margin plus the title band height, applied at both the top and the bottom.
    const double top = margin + moving_map::style::TitleBandHeight(scene);
    // Holds the smallest distance any point keeps from the bounds on each axis. It starts at the
    // map size, which is larger than any possible gap.
    double slack_x = c.width, slack_y = c.height;
    std::vector<GeoPoint> points = c.route;
    points.insert(points.end(), c.track.begin(), c.track.end());
    for (GeoPoint point : points) {
        const PixelPoint p = Project(view, point);
        EXPECT_GE(p.x, margin - 1e-6) << point.lat_deg << " " << point.lon_deg;
        EXPECT_LE(p.x, c.width - margin + 1e-6) << point.lat_deg << " " << point.lon_deg;
        EXPECT_GE(p.y, top - 1e-6) << point.lat_deg << " " << point.lon_deg;
        EXPECT_LE(p.y, c.height - top + 1e-6) << point.lat_deg << " " << point.lon_deg;
        slack_x = std::min({slack_x, p.x - margin, c.width - margin - p.x});
        slack_y = std::min({slack_y, p.y - top, c.height - top - p.y});
    }
    // Zoomed as far in as the margins allow: some point touches them.
    EXPECT_LT(std::min(slack_x, slack_y), 1.0);
}

// The moving map's zoom: centred on any waypoint or track point, as it is on the aircraft
// wherever it flies, the map shows every point.
TEST_P(Fit, FromAnyPointEveryPointOnTheMap) {
    const FitCase& c = GetParam();
    MapScene scene;
    scene.route = c.route;
    scene.track = c.track;
    if (c.titled) scene.title = "title";
    std::vector<GeoPoint> points = c.route;
    points.insert(points.end(), c.track.begin(), c.track.end());
    // One scale for the whole scene, not a full view. The loop below pairs it with each point as
    // centre.
    const double nm_per_pixel = moving_map::FitRouteFromAnyPoint(scene, c.width, c.height);
    for (GeoPoint centre : points) {
        // FitRoute supplies the size and orientation. Only the centre and scale are replaced.
        MapView view = FitRoute(scene, c.width, c.height);
        view.centre = centre;
        view.nm_per_pixel = nm_per_pixel;
        for (GeoPoint point : points) {
            const PixelPoint p = Project(view, point);
            // Here the whole map counts, without margins or title band.
            EXPECT_TRUE(p.x >= 0 && p.x <= c.width && p.y >= 0 && p.y <= c.height)
                << "centred on " << centre.lat_deg << " " << centre.lon_deg << ", "
                << point.lat_deg << " " << point.lon_deg << " lies at " << p.x << " " << p.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, Fit, testing::ValuesIn(kFitCases), CaseName());

TEST(Fit, AnEmptySceneGivesTheDefaultView) {
    // With no points to frame, FitRoute still takes the requested size but centres on 0, 0 at 1 nm
    // per pixel.
    const MapView view = FitRoute(MapScene{}, 640, 480);
    EXPECT_EQ(view.width, 640);
    EXPECT_EQ(view.height, 480);
    EXPECT_EQ(view.centre.lat_deg, 0);
    EXPECT_EQ(view.centre.lon_deg, 0);
    EXPECT_EQ(view.nm_per_pixel, 1);
}

}  // namespace
