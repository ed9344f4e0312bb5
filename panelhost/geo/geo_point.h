// A position on the WGS84 ellipsoid: the one point type of the host side, for routes, aircraft,
// tracks and maps.
#pragma once

namespace geo {

struct GeoPoint {
    double lat_deg = 0;   // north positive, [-90, 90]
    double lon_deg = 0;   // east positive, [-180, 180]
};

}  // namespace geo
