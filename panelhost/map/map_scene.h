// What a moving map shows: the route with its TO waypoint, the aircraft, the track flown and a
// title. Positions are WGS84 latitude and longitude in degrees, north and east positive.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace moving_map {

struct GeoPoint {
    double lat_deg = 0;
    double lon_deg = 0;
};

struct AircraftMark {
    GeoPoint position;
    double heading_true_deg = 0;   // where the nose points, degrees clockwise from true north
};

struct MapScene {
    std::vector<GeoPoint> route;            // in flying order, numbered from 1 on the map
    int to_index = -1;                      // 0-based index of the TO waypoint, -1 for none
    std::optional<AircraftMark> aircraft;
    std::vector<GeoPoint> track;            // positions flown, oldest first
    // Texts are UTF-8; a byte that starts no valid sequence is read as code page 1252.
    std::string title;                      // empty: no title band
    std::vector<std::string> lines;         // under the title; the first two are shown
};

}  // namespace moving_map
