// The aircraft as the unit sees it and a person watches it, whatever flies it: the simulated
// aircraft of `fly` and the window, or a simulator that flies itself. A source of aircraft state
// gives one each cycle and takes the heading bug the unit sent.
#pragma once

#include <optional>

#include "panelhost/geo/geo_point.h"

namespace flight {

struct AircraftState {
    geo::GeoPoint position;
    double heading_true_deg;   // where the nose points, [0, 360)
    double track_true_deg;     // over the ground, [0, 360)
    double ground_speed_kt;
    double tas_kt;
    double mach;
    double oat_c;              // outside air temperature
    double wind_from_deg;      // true direction the wind blows from
    double wind_kt;
    double magvar_deg;         // east positive: true = magnetic + variation
};

class UnitPanel;

class AircraftSource {
public:
    virtual ~AircraftSource() = default;

    // The aircraft as the next host cycle takes it.
    virtual AircraftState State() const = 0;
    // Sets the host variables the unit reads of the aircraft for the next host cycle, `state`
    // being what State() gave for it; by default those of `state`, with the main power on
    // (host_feed.h).
    virtual void Feed(UnitPanel& unit, const AircraftState& state) const;
    // After a host cycle: the heading bug the unit sent in it, whole magnetic degrees (empty
    // while HOLD does not steer), and the simulated seconds the cycle stands for.
    virtual void Follow(std::optional<int> heading_bug, double seconds) = 0;
};

}  // namespace flight
