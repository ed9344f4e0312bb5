// The host variables' values, and the names and units a person gives them in a scenario.
#include "panelhost/modulehost/host_variables.h"

#include <array>

#include "host/host_units.h"
#include "host/panel_interface.h"

double HostVariables::Get(std::uint32_t token) const {
    const auto found = values_.find(token);
    return found == values_.end() ? 0.0 : found->second;
}

namespace {

double Same(double value) { return value; }

constexpr std::array kVariables = {
    PersonUnitVariable{"lat", TOKEN_LATITUDE, LatitudeUnits},
    PersonUnitVariable{"lon", TOKEN_LONGITUDE, LongitudeUnits},
    PersonUnitVariable{"gs", TOKEN_GROUND_SPEED, MetresPerSecond},
    PersonUnitVariable{"magvar", TOKEN_MAGVAR, Same},
    PersonUnitVariable{"wind_speed", TOKEN_WIND_SPEED, Same},
    PersonUnitVariable{"wind_dir", TOKEN_WIND_DIRECTION, Same},
    PersonUnitVariable{"mach", TOKEN_MACH, MachUnits},
    PersonUnitVariable{"oat", TOKEN_OAT, Same},
    PersonUnitVariable{"ap_master", TOKEN_AP_MASTER, Same},
    PersonUnitVariable{"ap_hdg", TOKEN_AP_HEADING, Same},
    PersonUnitVariable{"batt", TOKEN_BATTERY_POWER, Same},
    PersonUnitVariable{"main", TOKEN_MAIN_POWER, Same},
};

}  // namespace

const PersonUnitVariable* FindPersonUnitVariable(std::string_view name) {
    for (const auto& variable : kVariables) {
        if (variable.name == name) return &variable;
    }
    return nullptr;
}

std::string_view PersonUnitVariableNames() {
    return "lat lon gs magvar wind_speed wind_dir mach oat ap_master ap_hdg batt main";
}
