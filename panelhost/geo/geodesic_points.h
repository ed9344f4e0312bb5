// Points along the WGS84 geodesic (the great circle on the ellipsoid) between two positions, so
// that a leg drawn through them curves the way it is flown.
#pragma once

#include <vector>

#include "panelhost/geo/geo_point.h"

namespace geo {

// `from`, then points along the geodesic at most `step_nm` (nautical miles; 0 or less: none
// between) apart, ending with `to`. The step is raised when the leg would need more than
// `max_points` points (2 or more; fewer still give both ends). Two equal points give both.
std::vector<GeoPoint> GeodesicPoints(GeoPoint from, GeoPoint to, double step_nm,
                                     int max_points = 4096);

}  // namespace geo
