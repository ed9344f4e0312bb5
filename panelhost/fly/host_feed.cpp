/*
 * Turns the aircraft's state into the nine token and value pairs fed to the unit. Latitude and
 * longitude are multiplied by fixed factors, ground speed is converted from knots to metres per
 * second and Mach is scaled. Magnetic variation, wind and temperature from the configuration pass
 * as given, and main power is set to 1.
 */
#include "panelhost/fly/host_feed.h"

#include "host/panel_interface.h"

namespace fly {

double LatitudeUnits(double lat_deg) { return lat_deg * 111130.555557; }

double LongitudeUnits(double lon_deg) {
    // Western longitudes are shifted by 360 first, so -10 is scaled as 350.
    return (lon_deg < 0 ? lon_deg + 360 : lon_deg) * 781874935307.4;
}

std::array<HostValue, 9> AircraftHostValues(const Aircraft& aircraft) {
    const AircraftConfig& config = aircraft.config();
    return {{
        {TOKEN_LATITUDE, LatitudeUnits(aircraft.lat_deg())},
        {TOKEN_LONGITUDE, LongitudeUnits(aircraft.lon_deg())},
        {TOKEN_GROUND_SPEED, aircraft.ground().speed_kt * 1852 / 3600},
        {TOKEN_MAGVAR, config.magvar_deg},
        {TOKEN_WIND_SPEED, config.wind_kt},
        {TOKEN_WIND_DIRECTION, config.wind_from_deg},
        {TOKEN_MACH, aircraft.mach() * 20480},
        {TOKEN_OAT, config.oat_c},
        {TOKEN_MAIN_POWER, 1},
    }};
}

}  // namespace fly
