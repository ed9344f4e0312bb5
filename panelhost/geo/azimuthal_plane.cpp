// The azimuthal equidistant projection through GeographicLib, in nautical miles.
#include "panelhost/geo/azimuthal_plane.h"

#include <GeographicLib/AzimuthalEquidistant.hpp>
#include <GeographicLib/Geodesic.hpp>

#include "host/host_units.h"

namespace geo {

// GeographicLib gives x east and y north of centre in metres, and dividing by METRES_PER_NM turns
// them into nautical miles. The azimuth and scale outputs are not used.
PlanePoint ToAzimuthalPlane(GeoPoint centre, GeoPoint point) {
    const GeographicLib::AzimuthalEquidistant projection(GeographicLib::Geodesic::WGS84());
    double x = 0, y = 0, azimuth = 0, scale = 0;
    projection.Forward(centre.lat_deg, centre.lon_deg, point.lat_deg, point.lon_deg, x, y,
                       azimuth, scale);
    return {x / METRES_PER_NM, y / METRES_PER_NM};
}

// The inverse of ToAzimuthalPlane. Nautical miles are turned back into metres before
// GeographicLib's Reverse, so a round trip returns the point to the library's precision.
GeoPoint FromAzimuthalPlane(GeoPoint centre, PlanePoint plane) {
    const GeographicLib::AzimuthalEquidistant projection(GeographicLib::Geodesic::WGS84());
    GeoPoint point;
    double azimuth = 0, scale = 0;
    projection.Reverse(centre.lat_deg, centre.lon_deg, plane.east_nm * METRES_PER_NM,
                       plane.north_nm * METRES_PER_NM, point.lat_deg, point.lon_deg, azimuth,
                       scale);
    return point;
}

}  // namespace geo
