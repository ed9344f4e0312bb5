// The simulated aircraft: the wind triangle, autopilot turns, motion along the geodesic.
#include "panelhost/flight/aircraft.h"

#include <algorithm>
#include <cmath>

#include "host/angles.h"
#include "host/host_units.h"
#include "panelhost/geo/geodesic.h"

namespace flight {
namespace {

// std::fmod keeps the sign of its first argument, so a negative remainder is moved up by 360 into
// [0, 360). For example, -30 gives 330 and 725 gives 5.
double Normalized360(double deg) {
    const double wrapped = std::fmod(deg, 360.0);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

}  // namespace

GroundVector GroundVelocity(double heading_true_deg, double tas_kt, double wind_from_deg,
                            double wind_kt) {
    const double heading = heading_true_deg * RAD_PER_DEG;
    // Wind is given as the direction it blows from. The vector added points half a turn away from
    // that, the way the air is carried.
    const double wind_to = (wind_from_deg + HALF_TURN_DEG) * RAD_PER_DEG;
    const double east = tas_kt * std::sin(heading) + wind_kt * std::sin(wind_to);
    const double north = tas_kt * std::cos(heading) + wind_kt * std::cos(wind_to);
    // atan2(east, north) measures clockwise from north, as a compass does. For example, heading 90
    // at 450 kt with 50 kt of wind from 0 gives east 450 and north -50, so the track is about 96.3
    // and the speed about 452.8.
    return {Normalized360(std::atan2(east, north) / RAD_PER_DEG), std::hypot(east, north)};
}

double SpeedOfSoundKt(double oat_c) {
    return std::sqrt(SOUND_SPEED_SQ_KT2_PER_K * (oat_c + KELVIN_AT_ZERO_CELSIUS));
}

double TurnAngle(double from_deg, double to_deg) {
    // For example, 350 to 10 gives +20, and 10 to 350 gives 340, returned as -20. Exactly opposite
    // headings give +180, a right turn.
    const double delta = Normalized360(to_deg - from_deg);
    return delta > 180 ? delta - 360 : delta;
}

Aircraft::Aircraft(const AircraftConfig& config, geo::GeoPoint position, double heading_true_deg)
    : config_(config), position_(position), heading_true_deg_(Normalized360(heading_true_deg)) {}

GroundVector Aircraft::ground() const {
    return GroundVelocity(heading_true_deg_, config_.tas_kt, config_.wind_from_deg,
                          config_.wind_kt);
}

AircraftState Aircraft::State() const {
    const GroundVector over_ground = ground();
    return {.position = position_,
            .heading_true_deg = heading_true_deg_,
            .track_true_deg = over_ground.track_deg,
            .ground_speed_kt = over_ground.speed_kt,
            .tas_kt = config_.tas_kt,
            .mach = mach(),
            .oat_c = config_.oat_c,
            .wind_from_deg = config_.wind_from_deg,
            .wind_kt = config_.wind_kt,
            .magvar_deg = config_.magvar_deg};
}

void Aircraft::Follow(std::optional<int> heading_bug, double seconds) {
    // An empty bug leaves the stored bug as it was, but Advance is then told the autopilot is off,
    // so the heading holds.
    if (heading_bug) SetHeadingBug(*heading_bug);
    Advance(seconds, heading_bug.has_value());
}

void Aircraft::Advance(double seconds, bool autopilot_on) {
    if (autopilot_on && bug_magnetic_deg_) {
        // The bug is magnetic, so the variation is added to turn it into a true heading.
        const double target = *bug_magnetic_deg_ + config_.magvar_deg;
        const double max_turn = kTurnRateDegPerSec * seconds;
        // For example, with one second the turn is limited to 3 degrees: from 350 toward 10 the
        // shortest turn is +20, clamped to 3, giving 353.
        const double turn = std::clamp(TurnAngle(heading_true_deg_, target), -max_turn, max_turn);
        heading_true_deg_ = Normalized360(heading_true_deg_ + turn);
    }
    // The ground vector is taken after the turn, so the move uses the new heading.
    const GroundVector over_ground = ground();
    position_ = geo::PositionAfter(position_, over_ground.track_deg, over_ground.speed_kt, seconds);
}

}  // namespace flight
