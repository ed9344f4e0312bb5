// Geodesic sampling with GeographicLib's geodesic line.
#include "panelhost/geo/geodesic_points.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>
#include <algorithm>
#include <cmath>

#include "host/host_units.h"

namespace geo {

std::vector<GeoPoint> GeodesicPoints(GeoPoint from, GeoPoint to, double step_nm,
                                     int max_points) {
    const GeographicLib::GeodesicLine line = GeographicLib::Geodesic::WGS84().InverseLine(
        from.lat_deg, from.lon_deg, to.lat_deg, to.lon_deg);
    const double length_nm = line.Distance() / METRES_PER_NM;
    // The leg is cut into equal steps, ceil(length / step_nm) of them: a 25 NM leg at a 10 NM step
    // gives 3 steps of about 8.33 NM. A step of 0 or less gives one step, so only the two ends are
    // returned.
    const double wanted = step_nm > 0 ? std::ceil(length_nm / step_nm) : 1.0;
    // There are at most max_points - 1 steps, so steps + 1 points fit, and at least 1 step even
    // when max_points is below 2.
    const int steps = static_cast<int>(std::clamp(wanted, 1.0, std::max(1.0, max_points - 1.0)));
    std::vector<GeoPoint> points;
    points.reserve(static_cast<std::size_t>(steps) + 1);
    points.push_back(from);
    for (int i = 1; i < steps; ++i) {
        GeoPoint p;
        line.Position(line.Distance() * i / steps, p.lat_deg, p.lon_deg);
        points.push_back(p);
    }
    // `to` is pushed as given rather than computed on the line, so the last point is exactly the
    // leg's end.
    points.push_back(to);
    return points;
}

}  // namespace geo
