// A leg's midpoint and ends through GeographicLib's geodesic and gnomonic projection, and a
// point's distance from the projected segment.
#include "panelhost/geo/gnomonic_leg.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/Gnomonic.hpp>
#include <algorithm>
#include <cmath>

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
}

double GnomonicLeg::DistanceNm(GeoPoint point) const {
    double x = 0;
    double y = 0;
    Projection().Forward(centre_.lat_deg, centre_.lon_deg, point.lat_deg, point.lon_deg, x, y);
    return SegmentDistance(x, y, x1_, y1_, x2_, y2_) / METRES_PER_NM;
}

}  // namespace geo
