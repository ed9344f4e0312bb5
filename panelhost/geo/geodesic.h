// Geodesics on the WGS84 ellipsoid: the distance between two points in nautical miles of
// 1852 m, the course from one to the other, and where a ground speed along a course leads.
#pragma once

#include "panelhost/geo/geo_point.h"

namespace geo {

// The length of the shortest path on the ellipsoid, nautical miles.
double DistanceNm(GeoPoint from, GeoPoint to);

// The true course at `from` of the geodesic to `to`, degrees in [0, 360).
double CourseDeg(GeoPoint from, GeoPoint to);

// Where `seconds` (>= 0) at `speed_kt` (knots, >= 0) take a point leaving `from` along the
// geodesic on `course_deg` (true, degrees, any value): speed x time along it, its longitude
// in [-180, 180]. The step is given as speed and time, not as a distance, so that its metres
// round as the aircraft's motion always has: metres per second (host_units.h) times seconds.
GeoPoint PositionAfter(GeoPoint from, double course_deg, double speed_kt, double seconds);

}  // namespace geo
