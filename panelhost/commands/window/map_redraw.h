// When the window's moving map is drawn again. A change to what the map shows apart from the
// aircraft's motion (the route, the TO waypoint, where HOLD steers, the zoom, north up or track
// up, its size) is drawn at once. The motion is drawn once it shows: the aircraft moved or
// turned, or the map turned with the track, by half a window pixel or more, or the track
// flown gained a point; and then at most every kMapRedrawSeconds of real time, since at high
// time acceleration the aircraft moves pixels a frame.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "panelhost/geo/geo_point.h"

namespace window {

inline constexpr double kMapRedrawSeconds = 0.25;
// The least motion of anything drawn, in window pixels, that the map is drawn again for.
inline constexpr double kMapVisibleShiftPx = 0.5;

// What a map shows, as far as it decides whether it is drawn again.
struct MapShown {
    std::vector<geo::GeoPoint> route;
    int to_wpt = 0;
    std::optional<geo::GeoPoint> steer_point;
    geo::GeoPoint aircraft;
    double heading_true_deg = 0;
    double track_true_deg = 0;                 // shown up in track up
    std::size_t track_points = 0;
    std::optional<geo::GeoPoint> last_track_point;
    double nm_per_pixel = 1;                   // of the map's own pixels
    bool track_up = false;
    int width = 0;                             // of the map's box, window pixels
    int height = 0;
    int scale = 1;                             // window pixels to a map pixel
};

// Whether a map drawn to show `drawn`, `age_s` seconds of real time ago, is drawn again to
// show `now`.
bool MapWantsRedraw(const MapShown& drawn, const MapShown& now, double age_s);

}  // namespace window
