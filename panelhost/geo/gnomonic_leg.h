// A leg between two points and the distance of a point from it, measured in the gnomonic
// projection (WGS84) centred on the leg's midpoint, where geodesics are nearly straight lines.
//
// The distance is the point's distance from the projected leg segment: beside the leg, its
// distance off the leg; beyond an end, its distance from that end. Over legs of a few hundred
// miles and offsets of a few miles this differs from the geodesic cross-track distance by far
// less than 0.01 NM. It has no sign: either side of the leg gives the same.
#pragma once

#include "panelhost/geo/geo_point.h"

namespace geo {

class GnomonicLeg {
public:
    // The leg from `from` to `to` along their geodesic. The two may be equal; the leg is
    // shorter than about 10 800 NM, since the projection shows only what lies within about a
    // quarter of a great circle (5400 NM) of its centre.
    GnomonicLeg(GeoPoint from, GeoPoint to);

    // The leg's geodesic length, nautical miles.
    double length_nm() const { return length_nm_; }

    // The distance of `point` from the leg segment in the projection, nautical miles; NaN for a
    // point about 5400 NM or more from the leg's midpoint, beyond the projection's horizon.
    double DistanceNm(GeoPoint point) const;

    // A bound DistanceNm(point) never falls below, from one distance on a sphere: a tenth of
    // the cost. Whoever looks for the nearest of several legs can pass over a leg whose bound
    // exceeds a distance found already. May be negative (nothing known).
    double DistanceLowerBoundNm(GeoPoint point) const;

private:
    GeoPoint centre_;           // the leg's midpoint along its geodesic
    double x1_, y1_, x2_, y2_;  // the leg's ends in the projection around it, metres east, north
    double length_nm_;
    double reach_nm_;           // the farther end's distance from the centre in the projection
};

}  // namespace geo
