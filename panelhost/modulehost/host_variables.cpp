// The host variables' values, and the names and units a person gives them in a scenario.
#include "panelhost/modulehost/host_variables.h"

#include <array>

#include "host/host_units.h"
#include "host/panel_interface.h"

// Tokens below kTableTokens go to the fixed array, others to the map.
void HostVariables::Set(std::uint32_t token, double value) {
    if (token < kTableTokens) {
        table_[token] = value;
    } else {
        others_[token] = value;
    }
}

// table_ is value-initialised to zero, so an unset low token reads 0 just as an unset map token
// does.
double HostVariables::Get(std::uint32_t token) const {
    if (token < kTableTokens) return table_[token];
    const auto found = others_.find(token);
    return found == others_.end() ? 0.0 : found->second;
}

namespace {

double Same(double value) { return value; }
double Degrees(double lat_units) { return lat_units / LAT_UNITS_PER_DEG; }
// East positive, west negative: the host's eastward angle past 180 degrees is west.
double DegreesEast(double lon_units) {
    // Example: an eastward 270 degrees becomes −90, i.e. 90 degrees west; exactly 180 stays 180.
    const double east = lon_units / LON_UNITS_PER_DEG;
    return east > 180 ? east - 360 : east;
}
double Knots(double metres_per_second) {
    // Metres per second times seconds per hour gives metres per hour, and dividing by metres per
    // nautical mile gives knots.
    return metres_per_second * SECONDS_PER_HOUR / METRES_PER_NM;
}
double Mach(double mach_units) { return mach_units / MACH_UNITS; }

// Each entry pairs a name with its token and its conversions into and out of host units; Same
// marks a figure given already in host units. Both lookups scan this in order and return the first
// match.
constexpr std::array kVariables = {
    PersonUnitVariable{"lat", TOKEN_LATITUDE, LatitudeUnits, Degrees},
    PersonUnitVariable{"lon", TOKEN_LONGITUDE, LongitudeUnits, DegreesEast},
    PersonUnitVariable{"gs", TOKEN_GROUND_SPEED, MetresPerSecond, Knots},
    PersonUnitVariable{"magvar", TOKEN_MAGVAR, Same, Same},
    PersonUnitVariable{"wind_speed", TOKEN_WIND_SPEED, Same, Same},
    PersonUnitVariable{"wind_dir", TOKEN_WIND_DIRECTION, Same, Same},
    PersonUnitVariable{"mach", TOKEN_MACH, MachUnits, Mach},
    PersonUnitVariable{"oat", TOKEN_OAT, Same, Same},
    PersonUnitVariable{"ap_master", TOKEN_AP_MASTER, Same, Same},
    PersonUnitVariable{"ap_hdg", TOKEN_AP_HEADING, Same, Same},
    PersonUnitVariable{"batt", TOKEN_BATTERY_POWER, Same, Same},
    PersonUnitVariable{"main", TOKEN_MAIN_POWER, Same, Same},
};

}  // namespace

const PersonUnitVariable* FindPersonUnitVariable(std::string_view name) {
    for (const auto& variable : kVariables) {
        if (variable.name == name) return &variable;
    }
    return nullptr;
}

const PersonUnitVariable* FindPersonUnitVariableByToken(std::uint32_t token) {
    for (const auto& variable : kVariables) {
        if (variable.token == token) return &variable;
    }
    return nullptr;
}

// Written out by hand, separate from kVariables, so a new entry there needs its name added here
// too.
std::string_view PersonUnitVariableNames() {
    return "lat lon gs magvar wind_speed wind_dir mach oat ap_master ap_hdg batt main";
}
