// route.png: a map of the route with the waypoints numbered, the great-circle legs, the track
// flown and a scale bar, in an equirectangular projection with longitudes scaled by the cosine
// of the middle latitude (north up).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "panelhost/fly/route.h"

namespace fly {

struct TrackPoint {
    double lat_deg;
    double lon_deg;
};

struct RouteMapInput {
    std::string title;
    std::vector<std::string> lines;   // under the title, at most two
    std::vector<Waypoint> route;
    std::vector<TrackPoint> track;
};

// Throws FlyError naming the file when it cannot be written or the font is missing.
void WriteRouteMap(const RouteMapInput& input, const std::filesystem::path& file);

}  // namespace fly
