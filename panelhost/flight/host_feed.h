// The host variables an aircraft's state feeds the unit each cycle, in the host's raw units.
#pragma once

#include <array>
#include <cstdint>

#include "panelhost/flight/aircraft_state.h"
#include "panelhost/flight/unit_panel.h"

namespace flight {

struct HostValue {
    std::uint32_t token;
    double value;
};

// Position, ground speed (m/s), variation, wind, Mach x 20480, air temperature, main power on.
std::array<HostValue, 9> AircraftHostValues(const AircraftState& state);

// Sets each of those variables of the unit.
void FeedHostVariables(UnitPanel& unit, const AircraftState& state);

}  // namespace flight
