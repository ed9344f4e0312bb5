// Maps written as PNG files and read back: the TO waypoint's marker, the other waypoints, the
// active and other legs, the aircraft turned to its heading and the background, by pixel; where
// the leg into the TO waypoint starts, the first waypoint's included; and the error for a file
// that cannot be written.
#include "panelhost/map/draw_map.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>

#include "panelhost/map/map_error.h"
#include "panelhost/map/map_style.h"
#include "tests/map/map_pixels.h"
#include "tests/support/case_name.h"
#include "tests/support/work_dir.h"

namespace {

using geo::GeoPoint;
using moving_map::Colour;
using moving_map::MapScene;
using moving_map::MapView;
using moving_map::Orientation;
using moving_map::PixelPoint;
namespace style = moving_map::style;
using map_pixels::Difference;
using map_pixels::PixelAt;
using map_pixels::ReadPng;
using map_pixels::Surface;
using map_pixels::Text;

constexpr double kDegToRad = std::numbers::pi / 180;

// A route running north, flown up to the middle of the leg into the TO waypoint (3).
MapScene Scene(double heading_deg) {
    MapScene scene;
    scene.route = {{45.0, -122.0}, {46.0, -121.9}, {47.0, -121.8}, {48.0, -121.9}};
    scene.to_index = 2;
    scene.aircraft = moving_map::AircraftMark{{46.5, -121.85}, heading_deg};
    scene.track = {{45.0, -122.0}, {45.5, -121.95}, {46.0, -121.9}, {46.5, -121.85}};
    scene.title = "Test route \xB0 caf\xC3\xA9";   // a code page 1252 byte and UTF-8
    scene.lines = {"first line", "second line"};
    return scene;
}

// A point well west of the route, where nothing but the background and perhaps a graticule
// line lies.
constexpr GeoPoint kEmptyPlace{46.5, -123.4};

struct PictureCase {
    const char* name;
    Orientation orientation;
    double up_deg;
    double heading_deg;
};

constexpr PictureCase kPictureCases[] = {
    {"north_up_heading_090", Orientation::kNorthUp, 0, 90},
    {"north_up_heading_220", Orientation::kNorthUp, 0, 220},
    {"track_up_along_the_heading", Orientation::kTrackUp, 10, 10},
    {"track_up_090_heading_010", Orientation::kTrackUp, 90, 10},
};

class MapPicture : public testing::TestWithParam<PictureCase> {
protected:
    MapView ViewFor(const MapScene& scene) const {
        const PictureCase& c = GetParam();
        MapView view = FitRoute(scene, 800, 600);
        if (c.orientation == Orientation::kTrackUp) {
            view.orientation = Orientation::kTrackUp;
            view.up_deg = c.up_deg;
            view.centre = scene.aircraft->position;
        }
        return view;
    }

    // The scene drawn into a PNG file as the case's view shows it, and read back.
    Surface Drawn(const MapScene& scene, const MapView& view) {
        const std::filesystem::path file = dir_.path() / "map.png";
        moving_map::WriteMapPng(scene, view, file);
        return ReadPng(file);
    }

    WorkDir dir_;
};

TEST_P(MapPicture, MarkersLegsAircraftAndBackgroundInTheirColours) {
    const PictureCase& c = GetParam();
    const MapScene scene = Scene(c.heading_deg);
    const MapView view = ViewFor(scene);
    const Surface png = Drawn(scene, view);
    ASSERT_EQ(cairo_image_surface_get_width(png.get()), 800);
    ASSERT_EQ(cairo_image_surface_get_height(png.get()), 600);

    const PixelPoint to = Project(view, scene.route[2]);
    EXPECT_LE(Difference(PixelAt(png.get(), to.x, to.y), style::kToWaypoint), 8)
        << Text(PixelAt(png.get(), to.x, to.y));
    // The other waypoints are rings around the background.
    for (int i : {0, 1, 3}) {
        const PixelPoint p = Project(view, scene.route[i]);
        EXPECT_LE(Difference(PixelAt(png.get(), p.x, p.y), style::kBackground), 8) << i;
    }
    // Halfway along the leg from 3 to 4, and three quarters along the leg into 3, where the
    // track has not been.
    const PixelPoint leg = Project(view, {47.5, -121.85});
    EXPECT_LE(Difference(PixelAt(png.get(), leg.x, leg.y), style::kLeg), 8)
        << Text(PixelAt(png.get(), leg.x, leg.y));
    const PixelPoint active = Project(view, {46.75, -121.825});
    EXPECT_LE(Difference(PixelAt(png.get(), active.x, active.y), style::kActiveLeg), 8)
        << Text(PixelAt(png.get(), active.x, active.y));

    // Mostly background around an empty place (a graticule line may cross it).
    const PixelPoint empty = Project(view, kEmptyPlace);
    ASSERT_GT(empty.x, 150);
    ASSERT_LT(empty.x, 650);
    ASSERT_GT(empty.y, 150);
    ASSERT_LT(empty.y, 450);
    int background = 0;
    for (int dx = -4; dx <= 4; ++dx) {
        for (int dy = -4; dy <= 4; ++dy) {
            background += Difference(PixelAt(png.get(), empty.x + dx, empty.y + dy),
                                     style::kBackground) <= 3;
        }
    }
    EXPECT_GE(background, 60);
}

TEST_P(MapPicture, AircraftPointsAlongItsHeading) {
    const PictureCase& c = GetParam();
    const MapScene scene = Scene(c.heading_deg);
    const MapView view = ViewFor(scene);
    const Surface png = Drawn(scene, view);

    // Places on the symbol in its own units (nose up, 34 long), inside it or outside: the nose
    // and the wings' middles are inside, the space ahead of the wings is not.
    struct Place {
        double right;
        double down;
        bool inside;
    };
    constexpr Place kPlaces[] = {
        {0, -12, true}, {11, 2.9, true}, {-11, 2.9, true}, {12, -4, false}, {-12, -4, false}};
    const double scale = style::kAircraftLength / 34;
    const double turn = (c.heading_deg - ShownUpDeg(view)) * kDegToRad;
    const PixelPoint centre = Project(view, scene.aircraft->position);
    EXPECT_LE(Difference(PixelAt(png.get(), centre.x, centre.y), style::kAircraft), 8);
    for (const Place& place : kPlaces) {
        const double x = centre.x + scale * (place.right * std::cos(turn) -
                                             place.down * std::sin(turn));
        const double y = centre.y + scale * (place.right * std::sin(turn) +
                                             place.down * std::cos(turn));
        const Colour seen = PixelAt(png.get(), x, y);
        if (place.inside) {
            EXPECT_LE(Difference(seen, style::kAircraft), 8)
                << place.right << "," << place.down << ": " << Text(seen);
        } else {
            EXPECT_GT(Difference(seen, style::kAircraft), 60)
                << place.right << "," << place.down << ": " << Text(seen);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Views, MapPicture, testing::ValuesIn(kPictureCases), CaseName());

// The leg into the TO waypoint starts at the waypoint before it; the first waypoint has none, so
// its leg starts at the aircraft.
struct ActiveLegCase {
    const char* name;
    int to_index;
    bool aircraft;
    std::optional<GeoPoint> start;   // empty: no leg
};

constexpr GeoPoint kAircraftBelow{44.0, -122.8};   // south-west of waypoint 1

// The cases with a leg come first.
const ActiveLegCase kActiveLegCases[] = {
    {"into_waypoint_03_from_waypoint_02", 2, true, GeoPoint{46.0, -121.9}},
    {"into_waypoint_01_from_the_aircraft", 0, true, kAircraftBelow},
    {"into_waypoint_01_without_an_aircraft", 0, false, std::nullopt},
    {"no_to_waypoint", -1, true, std::nullopt},
    {"to_waypoint_past_the_route", 4, true, std::nullopt},
};

MapScene ActiveLegScene(const ActiveLegCase& c) {
    MapScene scene;
    scene.route = Scene(0).route;
    scene.to_index = c.to_index;
    if (c.aircraft) scene.aircraft = moving_map::AircraftMark{kAircraftBelow, 30};
    return scene;
}

class ActiveLeg : public testing::TestWithParam<ActiveLegCase> {};
class ActiveLegDrawn : public testing::TestWithParam<ActiveLegCase> {};

TEST_P(ActiveLeg, StartsAtTheWaypointBeforeOrTheAircraft) {
    const ActiveLegCase& c = GetParam();
    const std::optional<GeoPoint> start = moving_map::ActiveLegStart(ActiveLegScene(c));
    ASSERT_EQ(start.has_value(), c.start.has_value());
    if (!start) return;
    EXPECT_EQ(start->lat_deg, c.start->lat_deg);
    EXPECT_EQ(start->lon_deg, c.start->lon_deg);
}

TEST_P(ActiveLegDrawn, InTheActiveColourHalfwayAlong) {
    const ActiveLegCase& c = GetParam();
    ASSERT_TRUE(c.start.has_value());
    const MapScene scene = ActiveLegScene(c);
    const MapView view = FitRoute(scene, 800, 600);
    const map_pixels::Surface map = map_pixels::DrawnMap(scene, view);
    const PixelPoint from = Project(view, *c.start);
    const PixelPoint to = Project(view, scene.route[static_cast<std::size_t>(c.to_index)]);
    const Colour halfway = PixelAt(map.get(), (from.x + to.x) / 2, (from.y + to.y) / 2);
    EXPECT_LE(Difference(halfway, style::kActiveLeg), 8) << Text(halfway);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ActiveLeg, testing::ValuesIn(kActiveLegCases), CaseName());
INSTANTIATE_TEST_SUITE_P(Scenes, ActiveLegDrawn,
                         testing::ValuesIn(std::begin(kActiveLegCases),
                                           std::begin(kActiveLegCases) + 2),
                         CaseName());

TEST(WriteMapPng, AFileThatCannotBeWrittenIsNamed) {
    const WorkDir dir;
    const std::filesystem::path file = dir.path() / "no-such-folder" / "route.png";
    const MapScene scene = Scene(0);
    try {
        moving_map::WriteMapPng(scene, FitRoute(scene, 320, 240), file);
        FAIL() << "no error for " << file;
    } catch (const moving_map::MapError& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos)
            << error.what();
    }
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(DrawMap, LeavesTheContextAsItWas) {
    const moving_map::MapFonts fonts;
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 150));
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_line_width(cr, 7);
    cairo_translate(cr, 10, 20);
    const MapScene scene = Scene(45);
    moving_map::DrawMap(cr, fonts, scene, FitRoute(scene, 180, 120));
    EXPECT_EQ(cairo_get_line_width(cr), 7);
    double x = 0, y = 0;
    cairo_user_to_device(cr, &x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_destroy(cr);
    // Drawn inside the translated rectangle only: the pixels around it stay untouched (black).
    cairo_surface_flush(surface.get());
    for (PixelPoint outside : {PixelPoint{5, 5}, PixelPoint{195, 145}, PixelPoint{195, 25},
                               PixelPoint{15, 145}, PixelPoint{9, 19}, PixelPoint{190, 140}}) {
        const Colour seen = PixelAt(surface.get(), outside.x, outside.y);
        EXPECT_EQ(Difference(seen, {0, 0, 0}), 0) << outside.x << "," << outside.y;
    }
    for (PixelPoint inside : {PixelPoint{10, 20}, PixelPoint{189, 139}, PixelPoint{189, 20},
                              PixelPoint{10, 139}}) {
        const Colour seen = PixelAt(surface.get(), inside.x, inside.y);
        EXPECT_GT(Difference(seen, {0, 0, 0}), 8) << inside.x << "," << inside.y;
    }
}

}  // namespace
