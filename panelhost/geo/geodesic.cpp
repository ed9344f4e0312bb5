// Distance and course on the WGS84 ellipsoid through GeographicLib's inverse problem.
#include "panelhost/geo/geodesic.h"

#include <GeographicLib/Geodesic.hpp>

#include "host/host_units.h"

namespace geo {

double DistanceNm(GeoPoint from, GeoPoint to) {
    double metres = 0;
    GeographicLib::Geodesic::WGS84().Inverse(from.lat_deg, from.lon_deg, to.lat_deg, to.lon_deg,
                                             metres);
    return metres / METRES_PER_NM;
}

double CourseDeg(GeoPoint from, GeoPoint to) {
    double azi1 = 0;
    double azi2 = 0;
    GeographicLib::Geodesic::WGS84().Inverse(from.lat_deg, from.lon_deg, to.lat_deg, to.lon_deg,
                                             azi1, azi2);
    return azi1 < 0 ? azi1 + 360 : azi1;
}

}  // namespace geo
