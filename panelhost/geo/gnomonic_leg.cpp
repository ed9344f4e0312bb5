// A leg's midpoint and ends through GeographicLib's geodesic and gnomonic projection, and a
// point's distance from the projected segment.
#include "panelhost/geo/gnomonic_leg.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/Gnomonic.hpp>
#include <algorithm>
#include <cmath>

#include "host/angles.h"
#include "host/host_units.h"

namespace geo {
namespace {

const GeographicLib::Gnomonic& Projection() {
    static const GeographicLib::Gnomonic gnomonic(GeographicLib::Geodesic::WGS84());
    return gnomonic;
}

double SegmentDistance(double px, double py, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length2 = dx * dx + dy * dy;
    const double along =
        length2 > 0 ? std::clamp(((px - x1) * dx + (py - y1) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(px - (x1 + along * dx), py - (y1 + along * dy));
}

// The central angle between two points taken on a sphere (haversine), radians.
double CentralAngle(GeoPoint a, GeoPoint b) {
    const double lat1 = a.lat_deg * RAD_PER_DEG;
    const double lat2 = b.lat_deg * RAD_PER_DEG;
    const double half_dlat = (lat2 - lat1) / 2;
    const double half_dlon = (b.lon_deg - a.lon_deg) * RAD_PER_DEG / 2;
    const double h = std::sin(half_dlat) * std::sin(half_dlat) +
                     std::cos(lat1) * std::cos(lat2) * std::sin(half_dlon) * std::sin(half_dlon);
    return 2 * std::asin(std::min(1.0, std::sqrt(h)));
}

// Metres a radian of central angle is at least worth on the ellipsoid, for the bound: the
// sphere of mean radius (6371.0088 km) is within 0.6% of WGS84's geodesics, kept 1% short.
constexpr double kShortMetresPerRadian = 0.99 * 6371008.8;

}  // namespace

GnomonicLeg::GnomonicLeg(GeoPoint from, GeoPoint to) {
    const auto& geodesic = GeographicLib::Geodesic::WGS84();
    double metres = 0;
    double azi1 = 0;
    double azi2 = 0;
    geodesic.Inverse(from.lat_deg, from.lon_deg, to.lat_deg, to.lon_deg, metres, azi1, azi2);
    length_nm_ = metres / METRES_PER_NM;
    geodesic.Direct(from.lat_deg, from.lon_deg, azi1, metres / 2, centre_.lat_deg,
                    centre_.lon_deg);
    Projection().Forward(centre_.lat_deg, centre_.lon_deg, from.lat_deg, from.lon_deg, x1_, y1_);
    Projection().Forward(centre_.lat_deg, centre_.lon_deg, to.lat_deg, to.lon_deg, x2_, y2_);
    reach_nm_ = std::max(std::hypot(x1_, y1_), std::hypot(x2_, y2_)) / METRES_PER_NM;
}

// In the projection a point lies at least as far from the centre as along the geodesic (the
// gnomonic scale grows outward: tan x >= x), and the segment lies within reach_nm_ of the
// centre, so the segment is no nearer than the difference.
double GnomonicLeg::DistanceLowerBoundNm(GeoPoint point) const {
    return CentralAngle(centre_, point) * kShortMetresPerRadian / METRES_PER_NM - reach_nm_;
}

double GnomonicLeg::DistanceNm(GeoPoint point) const {
    double x = 0;
    double y = 0;
    Projection().Forward(centre_.lat_deg, centre_.lon_deg, point.lat_deg, point.lon_deg, x, y);
    return SegmentDistance(x, y, x1_, y1_, x2_, y2_) / METRES_PER_NM;
}

}  // namespace geo
