// An aircraft's state turned into the host variables the unit reads.
#include "panelhost/flight/host_feed.h"

#include "host/host_units.h"
#include "host/panel_interface.h"

namespace flight {

// Position, ground speed and Mach go through the host's unit conversions. Variation, wind and
// temperature pass as they are. Main power is set to 1 every cycle.
std::array<HostValue, 9> AircraftHostValues(const AircraftState& state) {
    return {{
        {TOKEN_LATITUDE, LatitudeUnits(state.position.lat_deg)},
        {TOKEN_LONGITUDE, LongitudeUnits(state.position.lon_deg)},
        {TOKEN_GROUND_SPEED, MetresPerSecond(state.ground_speed_kt)},
        {TOKEN_MAGVAR, state.magvar_deg},
        {TOKEN_WIND_SPEED, state.wind_kt},
        {TOKEN_WIND_DIRECTION, state.wind_from_deg},
        {TOKEN_MACH, MachUnits(state.mach)},
        {TOKEN_OAT, state.oat_c},
        {TOKEN_MAIN_POWER, 1},
    }};
}

void FeedHostVariables(UnitPanel& unit, const AircraftState& state) {
    // Each variable is set in the array's order.
    for (const HostValue& v : AircraftHostValues(state)) unit.SetVariable(v.token, v.value);
}

// This default sets only the nine variables above. A source may override it.
void AircraftSource::Feed(UnitPanel& unit, const AircraftState& state) const {
    FeedHostVariables(unit, state);
}

}  // namespace flight
