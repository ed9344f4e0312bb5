// Geodesic sampling with GeographicLib.
#include "panelhost/map/great_circle.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>
#include <algorithm>
#include <cmath>

namespace moving_map {
namespace {

// A nautical mile is 1852 m, which turns GeographicLib's metres into nautical miles.
constexpr double kMetresPerNm = 1852;

}  // namespace

// The length of the shortest WGS84 geodesic, found by GeographicLib's inverse problem, in nautical
// miles.
double DistanceNm(GeoPoint from, GeoPoint to) {
    double metres = 0;
    GeographicLib::Geodesic::WGS84().Inverse(from.lat_deg, from.lon_deg, to.lat_deg, to.lon_deg,
                                             metres);
    return metres / kMetresPerNm;
}

std::vector<GeoPoint> GeodesicPoints(GeoPoint from, GeoPoint to, double step_nm,
                                     int max_points) {
    const GeographicLib::GeodesicLine line = GeographicLib::Geodesic::WGS84().InverseLine(
        from.lat_deg, from.lon_deg, to.lat_deg, to.lon_deg);
    const double length_nm = line.Distance() / kMetresPerNm;
    // The leg is cut into equal steps, ceil(length / step_nm) of them: 1000 NM at a 2 NM step
    // gives 500 steps and 501 points. A step of 0 or less gives only the ends.
    const double wanted = step_nm > 0 ? std::ceil(length_nm / step_nm) : 1.0;
    // Clamped to between 1 step and max_points - 1 steps, so the points always fit within
    // max_points.
    const int steps = static_cast<int>(std::clamp(wanted, 1.0, std::max(1.0, max_points - 1.0)));
    std::vector<GeoPoint> points;
    points.reserve(static_cast<std::size_t>(steps) + 1);
    points.push_back(from);
    for (int i = 1; i < steps; ++i) {
        GeoPoint p;
        // Each interior point lies at i / steps of the geodesic's length, so the spacing is even.
        line.Position(line.Distance() * i / steps, p.lat_deg, p.lon_deg);
        points.push_back(p);
    }
    // `to` is added as given, so the polyline ends exactly at it.
    points.push_back(to);
    return points;
}

}  // namespace moving_map
