// The simulated aircraft: constant true airspeed and air temperature, a constant wind, and an
// autopilot that turns toward the heading on the bug at the standard rate. Position lives on
// the WGS84 ellipsoid and advances along the geodesic of the ground track each step.
#pragma once

#include <optional>

#include "panelhost/flight/aircraft_state.h"
#include "panelhost/geo/geo_point.h"

namespace flight {

struct AircraftConfig {
    double tas_kt = 450;
    double oat_c = -50;
    double wind_from_deg = 0;     // direction the wind blows from, true
    double wind_kt = 0;
    double magvar_deg = 0;        // east positive: true = magnetic + variation
};

struct GroundVector {
    double track_deg;             // true, [0, 360)
    double speed_kt;
};

// Wind triangle: the air vector (TAS along the heading) plus the wind vector.
GroundVector GroundVelocity(double heading_true_deg, double tas_kt, double wind_from_deg,
                            double wind_kt);

// Speed of sound in knots at a temperature, the relation the unit uses: sqrt(1517 x kelvin).
double SpeedOfSoundKt(double oat_c);

// Signed shortest turn from one heading to another, in (-180, 180].
double TurnAngle(double from_deg, double to_deg);

class Aircraft : public AircraftSource {
public:
    static constexpr double kTurnRateDegPerSec = 3;

    Aircraft(const AircraftConfig& config, geo::GeoPoint position, double heading_true_deg);

    // The autopilot's heading bug in whole magnetic degrees, as the unit sent it.
    void SetHeadingBug(int magnetic_deg) { bug_magnetic_deg_ = magnetic_deg; }
    // One step of `seconds`: turn toward the bug when the autopilot is on, then move.
    void Advance(double seconds, bool autopilot_on);

    AircraftState State() const override;
    // The autopilot follows the bug while the unit sends one, and holds the heading otherwise.
    void Follow(std::optional<int> heading_bug, double seconds) override;

    const AircraftConfig& config() const { return config_; }
    geo::GeoPoint position() const { return position_; }
    double heading_true_deg() const { return heading_true_deg_; }
    GroundVector ground() const;
    double mach() const { return config_.tas_kt / SpeedOfSoundKt(config_.oat_c); }

private:
    AircraftConfig config_;
    geo::GeoPoint position_;
    double heading_true_deg_;
    std::optional<int> bug_magnetic_deg_;
};

}  // namespace flight
