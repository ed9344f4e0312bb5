// Flight statistics against the route: waypoint passages with their closest approach, distance
// flown against the route's length, and the distance of the aircraft from the route's legs.
//
// Distances are WGS84 geodesic distances in nautical miles of 1852 m. The distance from a leg
// is geo::GnomonicLeg's: in a gnomonic projection centred on the leg's midpoint, the point's
// distance from the projected leg segment.
#pragma once

#include <vector>

#include "panelhost/plan/plan_lines.h"
#include "panelhost/geo/geo_point.h"
#include "panelhost/geo/gnomonic_leg.h"

namespace flight {

struct Passage {
    int waypoint;          // 1-based number in the route
    double time_s;         // time of the closest approach
    double closest_nm;
};

struct AircraftFix {
    double time_s;
    geo::GeoPoint position;
    int to_wpt;            // the unit's TO waypoint number
};

class FlightStats {
public:
    static constexpr double kArrivalNm = 0.5;

    explicit FlightStats(std::vector<plan::Waypoint> route);

    // One fix per cycle, with the distance flown since the previous one. A waypoint counts as
    // passed once the unit has moved its TO number beyond it and the aircraft draws away from
    // it; the last one once the aircraft, within 0.5 NM of it, draws away.
    void Record(const AircraftFix& fix, double flown_nm);

    const std::vector<plan::Waypoint>& route() const { return route_; }
    const std::vector<Passage>& passages() const { return passages_; }
    bool reached_last() const { return passages_.size() == route_.size(); }
    double route_length_nm() const { return route_length_nm_; }
    double flown_nm() const { return flown_nm_; }
    double max_off_route_nm() const { return max_off_route_nm_; }
    double max_off_route_time_s() const { return max_off_route_time_s_; }
    int max_off_route_leg() const { return max_off_route_leg_; }   // 1-based: leg k runs k to k+1
    // Largest distance off the route while each leg was the nearest; index 0 is leg 1.
    const std::vector<double>& leg_max_off_route_nm() const { return leg_max_off_route_nm_; }
    double mean_off_route_nm() const { return fixes_ ? off_route_sum_nm_ / fixes_ : 0; }
    // Distance from the route: the nearest of the legs around the one being flown.
    double OffRouteNm(const AircraftFix& fix, int* leg = nullptr) const;

private:
    std::vector<plan::Waypoint> route_;
    std::vector<geo::GnomonicLeg> legs_;
    std::vector<Passage> passages_;
    double route_length_nm_ = 0;
    double flown_nm_ = 0;
    double closest_nm_ = 0;       // to the next waypoint not yet passed
    double closest_time_s_ = 0;
    bool approaching_ = false;    // closest_nm_ holds a value for that waypoint
    double max_off_route_nm_ = 0;
    double max_off_route_time_s_ = 0;
    int max_off_route_leg_ = 0;
    std::vector<double> leg_max_off_route_nm_;
    double off_route_sum_nm_ = 0;
    long fixes_ = 0;
};

}  // namespace flight
