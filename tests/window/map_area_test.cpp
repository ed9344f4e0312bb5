// The window's moving map: the zoom it chooses for a route shows the whole route wherever on it
// the aircraft is, since the map is centred on the aircraft; at the face's scale it is the 1x
// map magnified, its text with it.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "panelhost/commands/window/map_area.h"
#include "panelhost/commands/window/window_layout.h"
#include "panelhost/plan/flight_plan.h"
#include "panelhost/map/map_view.h"

namespace {

TEST(MapArea, ItsZoomShowsTheWholeSampleRouteFromEveryWaypoint) {
    const std::vector<plan::Waypoint> route =
        plan::ReadFlightPlan(INS_SOURCE_DIR "/examples/sample-route.PLN").waypoints;
    ASSERT_EQ(route.size(), 13u);
    const PixelBox box = window::LayoutAtScale(1).map;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, box.x + box.width, box.y + box.height);
    cairo_t* cr = cairo_create(surface);

    // Drawn first with the aircraft at the first waypoint, as the window starts.
    const std::vector<flight::TrackSample> track;
    window::MapArea map;
    window::MapSettings settings;
    map.Draw(cr, window::MapInputs{&route, 2, route.front(), 120, 120, &track, {}}, settings, box, 1,
             0);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    ASSERT_TRUE(settings.nm_per_pixel.has_value());

    for (const plan::Waypoint& aircraft : route) {
        moving_map::MapView view;
        view.centre = aircraft;
        view.nm_per_pixel = *settings.nm_per_pixel;
        view.width = box.width;
        view.height = box.height;
        for (const plan::Waypoint& waypoint : route) {
            const moving_map::PixelPoint p = moving_map::Project(view, waypoint);
            EXPECT_TRUE(p.x >= 0 && p.x <= box.width && p.y >= 0 && p.y <= box.height)
                << "with the aircraft at the waypoint of line " << aircraft.line
                << ", the waypoint of line " << waypoint.line << " lies off the map at " << p.x
                << " " << p.y;
        }
    }
}

// The pixels of the map `map` draws of `route` with `track` in a box of the given size at a
// scale, the aircraft at the route's second waypoint, as 0x00RRGGBB.
std::vector<std::uint32_t> Drawn(window::MapArea& map, window::MapSettings& settings,
                                 const std::vector<plan::Waypoint>& route,
                                 const std::vector<flight::TrackSample>& track, int size,
                                 int scale, double now_s = 0) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size, size);
    cairo_t* cr = cairo_create(surface);
    map.Draw(cr, window::MapInputs{&route, 3, route[1], 120, 120, &track, {}}, settings,
             PixelBox{0, 0, size, size}, scale, now_s);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    std::vector<std::uint32_t> pixels;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < size; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            data + y * cairo_image_surface_get_stride(surface));
        for (int x = 0; x < size; ++x) pixels.push_back(row[x] & 0xFFFFFF);
    }
    cairo_surface_destroy(surface);
    return pixels;
}

std::vector<std::uint32_t> MapPixels(const std::vector<plan::Waypoint>& route, int size,
                                     int scale) {
    const std::vector<flight::TrackSample> track = {{0, route[0], 120, 450, 2},
                                                    {1, route[1], 120, 450, 3}};
    window::MapArea map;
    window::MapSettings settings;
    return Drawn(map, settings, route, track, size, scale);
}

// The map keeps the track it was given and appends what the session's track gained since; when
// the session thins its track, the map takes it anew. Either way it draws what a map given the
// whole track at once draws.
TEST(MapArea, DrawsTheTrackItAppendedToAsAMapGivenItWhole) {
    const std::vector<plan::Waypoint> route =
        plan::ReadFlightPlan(INS_SOURCE_DIR "/examples/sample-route.PLN").waypoints;
    std::vector<flight::TrackSample> track;
    for (int i = 0; i <= 40; ++i) {
        const double f = i / 40.0;
        // Zigzag: every other sample 0.8 NM east, so that a thinned track draws another line.
        const geo::GeoPoint at{route[0].lat_deg + f * (route[1].lat_deg - route[0].lat_deg),
                               route[0].lon_deg + f * (route[1].lon_deg - route[0].lon_deg) +
                                   (i % 2) * 0.02};
        track.push_back({static_cast<double>(i), at, 120, 450, 2});
    }
    const auto whole = [&](const std::vector<flight::TrackSample>& given) {
        window::MapArea fresh;
        window::MapSettings settings{0.1, false, false};
        return Drawn(fresh, settings, route, given, 320, 1);
    };
    std::vector<flight::TrackSample> thinned;
    for (std::size_t i = 0; i < track.size(); i += 2) thinned.push_back(track[i]);

    window::MapArea map;
    window::MapSettings settings{0.1, false, false};
    const std::vector<flight::TrackSample> first(track.begin(), track.begin() + 30);
    Drawn(map, settings, route, first, 320, 1, 0);
    EXPECT_EQ(Drawn(map, settings, route, track, 320, 1, 1), whole(track)) << "appended";
    EXPECT_EQ(Drawn(map, settings, route, thinned, 320, 1, 2), whole(thinned)) << "thinned";
    EXPECT_NE(whole(thinned), whole(track)) << "the thinned track draws the same line";
    EXPECT_NE(whole(first), whole(track)) << "the track gained draws nothing";
}

// At 2x the map in a box twice as wide is the 1x map with every pixel a 2x2 square, give or
// take the edges of what is drawn smooth: the text as large as the face's, the scale bar's
// backdrop around it, the marks and lines, and the same stretch of the earth.
TEST(MapArea, AtTwiceTheScaleIsTheOneTimesMapMagnified) {
    const std::vector<plan::Waypoint> route =
        plan::ReadFlightPlan(INS_SOURCE_DIR "/examples/sample-route.PLN").waypoints;
    constexpr int kSize = 320;
    const std::vector<std::uint32_t> one = MapPixels(route, kSize, 1);
    const std::vector<std::uint32_t> two = MapPixels(route, 2 * kSize, 2);
    long difference = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            for (int shift : {16, 8, 0}) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        sum += (two[(2 * y + dy) * 2 * kSize + 2 * x + dx] >> shift) & 0xFF;
                    }
                }
                difference += std::abs(sum / 4 - static_cast<int>((one[y * kSize + x] >> shift) & 0xFF));
            }
        }
    }
    // Per channel of each pixel: about 1.4, from text and edges smoothed at another size. A
    // 2x map drawn with the 1x map's text and lines in the larger box differs by about 7.
    const double mean = static_cast<double>(difference) / (3.0 * kSize * kSize);
    EXPECT_LT(mean, 3) << "the 2x map is not the 1x map magnified";
}

}  // namespace
