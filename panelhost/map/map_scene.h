// What a moving map shows: the route with its TO waypoint, the aircraft, the track flown, the
// point HOLD steers to and a title, at positions on the WGS84 ellipsoid.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "panelhost/geo/geo_point.h"

namespace moving_map {

struct AircraftMark {
    geo::GeoPoint position;
    double heading_true_deg = 0;   // where the nose points, degrees clockwise from true north
};

struct MapScene {
    std::vector<geo::GeoPoint> route;       // in flying order, numbered from 1 on the map
    int to_index = -1;                      // 0-based index of the TO waypoint, -1 for none
    std::optional<AircraftMark> aircraft;
    std::vector<geo::GeoPoint> track;       // positions flown, oldest first
    // Where HOLD steers the aircraft while it does; it need not be a waypoint of the route.
    std::optional<geo::GeoPoint> steer_point;
    // Texts are UTF-8; a byte that starts no valid sequence is read as code page 1252.
    std::string title;                      // empty: no title band
    std::vector<std::string> lines;         // under the title; the first two are shown
};

// Where the leg into the TO waypoint starts: the waypoint before it, or, for the first
// waypoint, which has none, the aircraft's position. Empty without a TO waypoint, or before the
// first without an aircraft.
std::optional<geo::GeoPoint> ActiveLegStart(const MapScene& scene);

}  // namespace moving_map
