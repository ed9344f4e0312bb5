// The azimuthal equidistant projection on the WGS84 ellipsoid around a centre: a point's
// geodesic distance and direction from the centre, as nautical miles east and north on a plane.
// Distances and directions from the centre are true; elsewhere the plane stretches, the more
// the further from the centre.
#pragma once

#include "panelhost/geo/geo_point.h"

namespace geo {

// A point of the plane around a centre: nautical miles east and north of it.
struct PlanePoint {
    double east_nm = 0;
    double north_nm = 0;
};

// Where `point` lies on the plane around `centre`. Every point of the earth has a place; one
// near the antipode of the centre lies up to about 10 800 NM out.
PlanePoint ToAzimuthalPlane(GeoPoint centre, GeoPoint point);

// The position of a point of the plane around `centre`: the point `plane`'s distance from the
// centre along the geodesic leaving it in `plane`'s direction. Longitude in [-180, 180]. A
// plane point over 10 800 NM out comes round the earth past the antipode.
GeoPoint FromAzimuthalPlane(GeoPoint centre, PlanePoint plane);

}  // namespace geo
