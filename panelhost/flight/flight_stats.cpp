// Passages, distance flown and distance off the legs of a flight, measured with GeographicLib.
#include "panelhost/flight/flight_stats.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/Gnomonic.hpp>
#include <algorithm>
#include <cmath>

#include "host/host_units.h"
#include "panelhost/geo/geodesic.h"

namespace flight {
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

FlightStats::FlightStats(std::vector<plan::Waypoint> route) : route_(std::move(route)) {
    const auto& geodesic = GeographicLib::Geodesic::WGS84();
    for (std::size_t i = 0; i + 1 < route_.size(); ++i) {
        const plan::Waypoint& a = route_[i];
        const plan::Waypoint& b = route_[i + 1];
        double metres = 0;
        double azi1 = 0;
        double azi2 = 0;
        geodesic.Inverse(a.lat_deg, a.lon_deg, b.lat_deg, b.lon_deg, metres, azi1, azi2);
        route_length_nm_ += metres / METRES_PER_NM;
        Leg leg{};
        geodesic.Direct(a.lat_deg, a.lon_deg, azi1, metres / 2, leg.centre.lat_deg,
                        leg.centre.lon_deg);
        Projection().Forward(leg.centre.lat_deg, leg.centre.lon_deg, a.lat_deg, a.lon_deg, leg.x1,
                             leg.y1);
        Projection().Forward(leg.centre.lat_deg, leg.centre.lon_deg, b.lat_deg, b.lon_deg, leg.x2,
                             leg.y2);
        legs_.push_back(leg);
    }
    leg_max_off_route_nm_.assign(legs_.size(), 0.0);
}

double FlightStats::LegDistanceNm(const Leg& leg, geo::GeoPoint point) const {
    double x = 0;
    double y = 0;
    Projection().Forward(leg.centre.lat_deg, leg.centre.lon_deg, point.lat_deg, point.lon_deg, x,
                         y);
    return SegmentDistance(x, y, leg.x1, leg.y1, leg.x2, leg.y2) / METRES_PER_NM;
}

double FlightStats::OffRouteNm(const AircraftFix& fix, int* leg) const {
    const int legs = static_cast<int>(legs_.size());
    // The leg being flown ends at the TO waypoint.
    const int active = std::clamp(fix.to_wpt - 2, 0, legs - 1);
    double nearest = 0;
    int nearest_leg = -1;
    for (int i = std::max(0, active - 1); i <= std::min(legs - 1, active + 1); ++i) {
        const double distance = LegDistanceNm(legs_[i], fix.position);
        if (nearest_leg < 0 || distance < nearest) {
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
