// Passages, distance flown and distance off the legs of a flight.
#include "panelhost/flight/flight_stats.h"

#include <algorithm>

#include "panelhost/geo/geodesic.h"

namespace flight {

FlightStats::FlightStats(std::vector<plan::Waypoint> route) : route_(std::move(route)) {
    for (std::size_t i = 0; i + 1 < route_.size(); ++i) {
        legs_.emplace_back(route_[i], route_[i + 1]);
        route_length_nm_ += legs_.back().length_nm();
    }
    leg_max_off_route_nm_.assign(legs_.size(), 0.0);
}

double FlightStats::OffRouteNm(const AircraftFix& fix, int* leg) const {
    const int legs = static_cast<int>(legs_.size());
    // The leg being flown ends at the TO waypoint; the nearest of it and its neighbours counts,
    // the first of them on a tie. A neighbour whose bound lies beyond the distance found is
    // passed over: it cannot be nearer.
    const int active = std::clamp(fix.to_wpt - 2, 0, legs - 1);
    int nearest_leg = active;
    double nearest = legs_[active].DistanceNm(fix.position);
    for (int i = std::max(0, active - 1); i <= std::min(legs - 1, active + 1); ++i) {
        if (i == active || legs_[i].DistanceLowerBoundNm(fix.position) > nearest) continue;
        const double distance = legs_[i].DistanceNm(fix.position);
        if (distance < nearest || (distance == nearest && i < nearest_leg)) {
            nearest = distance;
            nearest_leg = i;
        }
    }
    if (leg != nullptr) *leg = nearest_leg + 1;
    return nearest;
}

void FlightStats::Record(const AircraftFix& fix, double flown_nm) {
    flown_nm_ += flown_nm;
    int leg = 0;
    const double off_route = OffRouteNm(fix, &leg);
    off_route_sum_nm_ += off_route;
    leg_max_off_route_nm_[leg - 1] = std::max(leg_max_off_route_nm_[leg - 1], off_route);
    ++fixes_;
    if (off_route > max_off_route_nm_) {
        max_off_route_nm_ = off_route;
        max_off_route_time_s_ = fix.time_s;
        max_off_route_leg_ = leg;
    }

    // Passages, in route order; a unit that skips ahead still has each one judged in turn.
    while (!reached_last()) {
        const int next = static_cast<int>(passages_.size()) + 1;
        const plan::Waypoint& waypoint = route_[next - 1];
        const double distance = geo::DistanceNm(fix.position, waypoint);
        if (!approaching_ || distance <= closest_nm_) {
            approaching_ = true;
            closest_nm_ = distance;
            closest_time_s_ = fix.time_s;
            return;
        }
        const bool last = next == static_cast<int>(route_.size());
        const bool passed = last ? fix.to_wpt == next && closest_nm_ <= kArrivalNm
                                 : fix.to_wpt > next;
        if (!passed) return;
        passages_.push_back({next, closest_time_s_, closest_nm_});
        approaching_ = false;
    }
}

}  // namespace flight
