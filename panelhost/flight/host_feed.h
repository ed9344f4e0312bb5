// The host variables the aircraft feeds the unit each cycle, in the host's raw units.
#pragma once

#include <array>
#include <cstdint>

#include "panelhost/flight/aircraft.h"

namespace flight {

struct HostValue {
    std::uint32_t token;
    double value;
};

// Latitude and longitude in the host's raw units (token 71, token 72).
double LatitudeUnits(double lat_deg);
double LongitudeUnits(double lon_deg);

// Position, ground speed (m/s), variation, wind, Mach x 20480, air temperature, main power on.
std::array<HostValue, 9> AircraftHostValues(const Aircraft& aircraft);

}  // namespace flight
