// The window's moving map: the zoom it chooses for a route shows the whole route wherever on it
// the aircraft is, since the map is centred on the aircraft.
#include <gtest/gtest.h>

#include <cairo.h>

#include <vector>

#include "panelhost/commands/window/map_area.h"
#include "panelhost/commands/window/window_layout.h"
#include "panelhost/flight/route.h"
#include "panelhost/map/map_view.h"

namespace {

TEST(MapArea, ItsZoomShowsTheWholeSampleRouteFromEveryWaypoint) {
    const std::vector<flight::Waypoint> route =
        flight::ReadPlanRoute(INS_SOURCE_DIR "/examples/sample-route.PLN").waypoints;
    ASSERT_EQ(route.size(), 13u);
    const PixelBox box = window::LayoutAtScale(1).map;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, box.x + box.width, box.y + box.height);
    cairo_t* cr = cairo_create(surface);

    // Drawn first with the aircraft at the first waypoint, as the window starts.
    const std::vector<geo::GeoPoint> track;
    window::MapArea map;
    window::MapSettings settings;
    map.Draw(cr, window::MapInputs{&route, 2, route.front(), 120, 120, &track, {}}, settings, box,
             0);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    ASSERT_TRUE(settings.nm_per_pixel.has_value());

    for (const flight::Waypoint& aircraft : route) {
        moving_map::MapView view;
        view.centre = aircraft;
        view.nm_per_pixel = *settings.nm_per_pixel;
        view.width = box.width;
        view.height = box.height;
        for (const flight::Waypoint& waypoint : route) {
            const moving_map::PixelPoint p = moving_map::Project(view, waypoint);
            EXPECT_TRUE(p.x >= 0 && p.x <= box.width && p.y >= 0 && p.y <= box.height)
                << "with the aircraft at the waypoint of line " << aircraft.line
                << ", the waypoint of line " << waypoint.line << " lies off the map at " << p.x
                << " " << p.y;
        }
    }
}

}  // namespace
