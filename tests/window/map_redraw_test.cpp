// When the moving map is drawn again: at once for a change of the route, the TO waypoint, where
// HOLD steers, the zoom, the orientation or the size; for the aircraft's motion only once it
// moves something by half a window pixel, and not sooner than kMapRedrawSeconds after the last.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "panelhost/commands/window/map_redraw.h"
#include "tests/support/case_name.h"

using namespace window;

namespace {

// 2 window pixels a map pixel at 0.5 NM a map pixel: 4 window pixels a nautical mile, so half
// a pixel is 0.125 NM. A minute of latitude is about a nautical mile.
MapShown Drawn() {
    MapShown shown;
    shown.route = {{47, -122}, {47.2, -121.8}, {47.3, -121.4}};
    shown.to_wpt = 2;
    shown.aircraft = {47.1, -121.9};
    shown.heading_true_deg = 90;
    shown.track_true_deg = 90;
    shown.track_points = 10;
    shown.last_track_point = geo::GeoPoint{47.09, -121.91};
    shown.nm_per_pixel = 0.5;
    shown.width = 670;
    shown.height = 640;
    shown.scale = 2;
    return shown;
}

constexpr double kNmDeg = 1.0 / 60;

struct RedrawCase {
    const char* name;
    std::function<void(MapShown&)> change;
    double age_s;
    bool redraw;
};

const std::vector<RedrawCase> kRedrawCases = {
    {"nothing", {}, 10, false},
    // Changes of the crew's or the unit's: at once.
    {"waypoint_moved", [](MapShown& s) { s.route[1].lon_deg += 0.01; }, 0, true},
    {"waypoint_added", [](MapShown& s) { s.route.push_back({47.5, -121}); }, 0, true},
    {"route_gone", [](MapShown& s) { s.route.clear(); }, 0, true},
    {"to_waypoint", [](MapShown& s) { s.to_wpt = 3; }, 0, true},
    {"hold_steers", [](MapShown& s) { s.steer_point = geo::GeoPoint{47.2, -121.8}; }, 0, true},
    {"zoom", [](MapShown& s) { s.nm_per_pixel = 0.4; }, 0, true},
    {"track_up", [](MapShown& s) { s.track_up = true; }, 0, true},
    {"width", [](MapShown& s) { s.width = 700; }, 0, true},
    {"height", [](MapShown& s) { s.height = 600; }, 0, true},
    {"scale", [](MapShown& s) { s.scale = 3; }, 0, true},
    // The aircraft's motion: at the pixel, at most four times a second.
    {"moved_a_pixel", [](MapShown& s) { s.aircraft.lat_deg += 0.25 * kNmDeg; }, 0.25, true},
    {"moved_a_pixel_too_soon", [](MapShown& s) { s.aircraft.lat_deg += 0.25 * kNmDeg; }, 0.2,
     false},
    {"moved_a_fifth_of_a_pixel", [](MapShown& s) { s.aircraft.lat_deg += 0.05 * kNmDeg; }, 10,
     false},
    // The mark's wing tips lie up to 48 window pixels from its middle: a degree moves them 0.8.
    {"turned_a_degree", [](MapShown& s) { s.heading_true_deg += 1; }, 0.3, true},
    {"turned_a_quarter_degree", [](MapShown& s) { s.heading_true_deg += 0.25; }, 10, false},
    {"track_turned_in_north_up", [](MapShown& s) { s.track_true_deg += 0.1; }, 10, false},
    {"track_point_added",
     [](MapShown& s) {
         ++s.track_points;
         s.last_track_point = s.aircraft;
     },
     0.3, true},
    {"track_point_added_too_soon", [](MapShown& s) { ++s.track_points; }, 0.1, false},
    {"track_thinned", [](MapShown& s) { s.last_track_point = geo::GeoPoint{47.08, -121.92}; },
     0.3, true},
};

class MapRedrawFor : public testing::TestWithParam<RedrawCase> {};

TEST_P(MapRedrawFor, DrawsWhatShows) {
    const RedrawCase& c = GetParam();
    MapShown now = Drawn();
    if (c.change) c.change(now);
    EXPECT_EQ(MapWantsRedraw(Drawn(), now, c.age_s), c.redraw);
}

INSTANTIATE_TEST_SUITE_P(Changes, MapRedrawFor, testing::ValuesIn(kRedrawCases), CaseName());

// In track up the whole map turns with the track: a tenth of a degree moves its corners, 463
// window pixels from the middle, 0.8 of a pixel; a fiftieth moves nothing by half of one.
TEST(MapRedraw, InTrackUpTheMapTurnsWithTheTrack) {
    MapShown drawn = Drawn();
    drawn.track_up = true;
    MapShown turned = drawn;
    turned.track_true_deg += 0.1;
    turned.heading_true_deg += 0.1;
    EXPECT_TRUE(MapWantsRedraw(drawn, turned, 0.3));
    MapShown barely = drawn;
    barely.track_true_deg += 0.02;
    barely.heading_true_deg += 0.02;
    EXPECT_FALSE(MapWantsRedraw(drawn, barely, 10));
    // The nose turned off the track turns the mark on a track-up map.
    MapShown crabbed = drawn;
    crabbed.heading_true_deg += 1;
    EXPECT_TRUE(MapWantsRedraw(drawn, crabbed, 0.3));
}

// 359.9 to 0.1 degrees is a turn of a fifth of a degree, not of 359.8.
TEST(MapRedraw, ATurnThroughNorthIsTheSmallerTurn) {
    MapShown drawn = Drawn();
    drawn.heading_true_deg = 359.9;
    MapShown now = drawn;
    now.heading_true_deg = 0.1;
    EXPECT_FALSE(MapWantsRedraw(drawn, now, 10));
    drawn.heading_true_deg = 359.5;
    now.heading_true_deg = 0.5;
    EXPECT_TRUE(MapWantsRedraw(drawn, now, 0.3));
}

}  // namespace
