#include "panelhost/flight/host_feed.h"

#include "host/host_units.h"
#include "host/panel_interface.h"

namespace flight {

double LatitudeUnits(double lat_deg) { return lat_deg * LAT_UNITS_PER_DEG; }

double LongitudeUnits(double lon_deg) {
    return (lon_deg < 0 ? lon_deg + 360 : lon_deg) * LON_UNITS_PER_DEG;
}

std::array<HostValue, 9> AircraftHostValues(const Aircraft& aircraft) {
    const AircraftConfig& config = aircraft.config();
    return {{
        {TOKEN_LATITUDE, LatitudeUnits(aircraft.position().lat_deg)},
        {TOKEN_LONGITUDE, LongitudeUnits(aircraft.position().lon_deg)},
        {TOKEN_GROUND_SPEED, aircraft.ground().speed_kt * METRES_PER_NM / SECONDS_PER_HOUR},
        {TOKEN_MAGVAR, config.magvar_deg},
        {TOKEN_WIND_SPEED, config.wind_kt},
        {TOKEN_WIND_DIRECTION, config.wind_from_deg},
        {TOKEN_MACH, aircraft.mach() * MACH_UNITS},
        {TOKEN_OAT, config.oat_c},
        {TOKEN_MAIN_POWER, 1},
    }};
}

}  // namespace flight
