// What the map writes and where: the overlays' boxes hold all they draw, the grid labels stay
// clear of them (moved along their lines, drawn where they were moved to), and waypoints at one
// place share one label instead of printing their numbers over each other.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "panelhost/map/map_graticule.h"
#include "panelhost/map/map_overlays.h"
#include "panelhost/map/map_style.h"
#include "tests/map/map_pixels.h"
#include "tests/support/case_name.h"

namespace {

using geo::GeoPoint;
using map_pixels::CountColour;
using map_pixels::Surface;
using moving_map::Box;
using moving_map::MapScene;
using moving_map::MapView;
using moving_map::Orientation;
using moving_map::PixelPoint;
namespace style = moving_map::style;

// A context to measure text with, and the fonts.
class Measuring : public testing::Test {
protected:
    Measuring()
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)),
          cr_(cairo_create(surface_.get())) {}
    ~Measuring() override { cairo_destroy(cr_); }

    moving_map::MapFonts fonts_;
    Surface surface_;
    cairo_t* cr_;
};

// The sample route's shape, from Seattle south-east, flown to its middle.
MapScene RouteScene(bool titled, bool steering) {
    MapScene scene;
    scene.route = {{47.45, -122.31}, {47.25, -121.2}, {46.3, -119.9}, {45.1, -118.9},
                   {44.3, -117.6}, {43.56, -116.22}};
    scene.to_index = 3;
    scene.aircraft = moving_map::AircraftMark{{45.7, -119.4}, 140};
    scene.track = {{47.45, -122.31}, {47.25, -121.2}, {46.3, -119.9}, {45.7, -119.4}};
    if (steering) scene.steer_point = scene.route[3];
    if (titled) {
        scene.title = "KSEA to KBOI";
        scene.lines = {"TAS 450 kt", "flight time 0:20:00"};
    }
    return scene;
}

struct MapCase {
    const char* name;
    int width;
    int height;
    Orientation orientation;
    double up_deg;
    bool titled;
    bool steering;
    std::size_t boxes;   // scale bar, north arrow in track up, legend from 640 pixels wide
};

const MapCase kMapCases[] = {
    {"fly_picture_north_up", 1200, 900, Orientation::kNorthUp, 0, true, false, 2},
    {"window_track_up_steering", 640, 640, Orientation::kTrackUp, 140, false, true, 3},
    {"narrow_north_up", 400, 400, Orientation::kNorthUp, 0, false, true, 1},
    {"wide_track_up_titled", 800, 600, Orientation::kTrackUp, 300, true, true, 3},
};

MapView ViewFor(const MapCase& c, const MapScene& scene) {
    MapView view = moving_map::FitRoute(scene, c.width, c.height);
    view.orientation = c.orientation;
    view.up_deg = c.up_deg;
    return view;
}

class Overlays : public Measuring, public testing::WithParamInterface<MapCase> {};

TEST_P(Overlays, TheirBoxesHoldEverythingTheyDraw) {
    const MapCase& c = GetParam();
    const MapScene scene = RouteScene(c.titled, c.steering);
    const MapView view = ViewFor(c, scene);
    const std::vector<Box> boxes = moving_map::OverlayBoxes(cr_, view, scene, fonts_);
    ASSERT_EQ(boxes.size(), c.boxes);

    // Drawn alone on a clear picture, the overlays leave every pixel outside the boxes clear.
    const Surface picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.width, c.height));
    cairo_t* cr = cairo_create(picture.get());
    moving_map::DrawScaleBar(cr, view, fonts_);
    moving_map::DrawNorthArrow(cr, view, scene, fonts_);
    moving_map::DrawLegend(cr, view, scene, fonts_);
    cairo_destroy(cr);
    cairo_surface_flush(picture.get());
    const auto drawn = [&](int col, int row) {
        return (map_pixels::PixelWord(picture.get(), col, row) >> 24) != 0;
    };
    int outside = 0;
    for (int row = 0; row < c.height; ++row) {
        for (int col = 0; col < c.width; ++col) {
            // A pixel partly in a box may take some of its edge.
            const Box pixel{static_cast<double>(col), static_cast<double>(row), col + 1.0,
                            row + 1.0};
            const bool boxed = std::any_of(boxes.begin(), boxes.end(),
                                           [&](const Box& box) { return box.Overlaps(pixel); });
            outside += drawn(col, row) && !boxed;
        }
    }
    EXPECT_EQ(outside, 0);
    // And each box is filled, up to its rounded corners.
    for (const Box& box : boxes) {
        for (PixelPoint corner : {PixelPoint{box.left + 4, box.top + 4},
                                  PixelPoint{box.right - 5, box.bottom - 5}}) {
            EXPECT_TRUE(drawn(static_cast<int>(corner.x), static_cast<int>(corner.y)))
                << corner.x << "," << corner.y;
        }
    }
}

TEST_P(Overlays, GridLabelsMoveOutFromUnderThemAndAreDrawnWhereTheyMoved) {
    const MapCase& c = GetParam();
    const MapScene scene = RouteScene(c.titled, c.steering);
    const MapView view = ViewFor(c, scene);
    const double top = style::TitleBandHeight(scene);
    const std::vector<Box> boxes = moving_map::OverlayBoxes(cr_, view, scene, fonts_);
    const std::vector<moving_map::GridLine> lines =
        moving_map::GraticuleLines(view, moving_map::Projection(view));

    const auto under_an_overlay = [&](const moving_map::GridLabel& label) {
        return std::any_of(boxes.begin(), boxes.end(),
                           [&](const Box& box) { return label.box.Overlaps(box); });
    };
    // Placed as if there were no overlays, some label of this map would lie under one.
    const std::vector<moving_map::GridLabel> unaware =
        moving_map::PlaceGridLabels(cr_, fonts_, view, top, lines, {});
    ASSERT_TRUE(std::any_of(unaware.begin(), unaware.end(), under_an_overlay));

    const std::vector<moving_map::GridLabel> labels =
        moving_map::PlaceGridLabels(cr_, fonts_, view, top, lines, boxes);
    const Surface map = map_pixels::DrawnMap(scene, view);
    for (const moving_map::GridLabel& label : labels) {
        EXPECT_FALSE(under_an_overlay(label)) << label.text;
        // Drawn there: the label's own colour inside its box.
        const int seen = CountColour(map.get(), style::kGraticuleText, 30,
                                     static_cast<int>(label.box.left),
                                     static_cast<int>(label.box.top),
                                     static_cast<int>(label.box.right),
                                     static_cast<int>(label.box.bottom));
        EXPECT_GE(seen, 4) << label.text << " at " << label.box.left << "," << label.box.top;
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, Overlays, testing::ValuesIn(kMapCases), CaseName());

struct SharedPlaceCase {
    const char* name;
    GeoPoint last;                                 // the fourth waypoint
    int to_index;
    std::optional<moving_map::Colour> beyond;      // of text past the first number; empty: none
};

// A route of four waypoints whose legs all keep away from the space above right of waypoint 1,
// where its label goes.
constexpr GeoPoint kFirst{45, -122};
const SharedPlaceCase kSharedPlaceCases[] = {
    {"route_ending_elsewhere", {44.2, -123.0}, 1, std::nullopt},
    {"route_back_to_its_start", kFirst, 1, style::kText},
    {"back_to_its_start_as_the_to_waypoint", kFirst, 3, style::kToWaypoint},
};

class SharedPlace : public testing::TestWithParam<SharedPlaceCase> {};

TEST_P(SharedPlace, OneLabelNamesEveryWaypointThere) {
    const SharedPlaceCase& c = GetParam();
    MapScene scene;
    scene.route = {kFirst, {44.5, -121.0}, {44.0, -122.5}, c.last};
    scene.to_index = c.to_index;
    const MapView view = moving_map::FitRoute(scene, 600, 500);
    const Surface map = map_pixels::DrawnMap(scene, view);
    const PixelPoint first = moving_map::Project(view, kFirst);
    // One number ends within 21 pixels right of the waypoint; "1,4" goes on past that.
    const int left = static_cast<int>(first.x) + 22, right = left + 24;
    const int top = static_cast<int>(first.y) - 26, bottom = top + 20;
    if (c.beyond) {
        EXPECT_GE(CountColour(map.get(), *c.beyond, 40, left, top, right, bottom), 6);
    } else {
        for (moving_map::Colour colour : {style::kText, style::kToWaypoint}) {
            EXPECT_EQ(CountColour(map.get(), colour, 40, left, top, right, bottom), 0)
                << map_pixels::Text(colour);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, SharedPlace, testing::ValuesIn(kSharedPlaceCases), CaseName());

}  // namespace
