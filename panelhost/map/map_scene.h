// What a moving map shows: the route with its TO waypoint, the aircraft, the track flown and a
// title, at positions on the WGS84 ellipsoid.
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
    // Texts are UTF-8; a byte that starts no valid sequence is read as code page 1252.
    std::string title;                      // empty: no title band
    std::vector<std::string> lines;         // under the title; the first two are shown
};

}  // namespace moving_map
