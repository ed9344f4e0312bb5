// Points along the WGS84 geodesic (the great circle on the ellipsoid) between two positions, so
// that a leg drawn through them curves the way it is flown.
#pragma once

#include <vector>

#include "panelhost/map/map_scene.h"

namespace moving_map {

// `from`, then points along the geodesic at most `step_nm` apart, ending with `to`. The step is
// raised when the leg would need more than `max_points` points. Two equal points give both.
std::vector<geo::GeoPoint> GeodesicPoints(geo::GeoPoint from, geo::GeoPoint to, double step_nm,
                                          int max_points = 4096);

}  // namespace moving_map
