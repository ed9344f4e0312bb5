// Distance and course on the WGS84 ellipsoid through GeographicLib's inverse problem, and the
// position after a step through its direct problem.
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

GeoPoint PositionAfter(GeoPoint from, double course_deg, double speed_kt, double seconds) {
    const double metres = MetresPerSecond(speed_kt) * seconds;
    double lat2 = 0;
    double lon2 = 0;
    GeographicLib::Geodesic::WGS84().Direct(from.lat_deg, from.lon_deg, course_deg, metres, lat2,
                                            lon2);
    return {lat2, GeographicLib::Math::AngNormalize(lon2)};
}

}  // namespace geo
