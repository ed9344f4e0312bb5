// Geodesics on the WGS84 ellipsoid (GeographicLib): the distance between two points in nautical
// miles of 1852 m, and the course from one to the other.
#pragma once

#include "panelhost/geo/geo_point.h"

namespace geo {

// The length of the shortest path on the ellipsoid, nautical miles.
double DistanceNm(GeoPoint from, GeoPoint to);

// The true course at `from` of the geodesic to `to`, degrees in [0, 360).
double CourseDeg(GeoPoint from, GeoPoint to);

}  // namespace geo
