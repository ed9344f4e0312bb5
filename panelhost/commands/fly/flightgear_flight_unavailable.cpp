// A panelhost built without the FlightGear link: --flightgear says so.
#include "panelhost/commands/fly/flightgear_flight.h"

#include "panelhost/flight/flight_error.h"

namespace fly {
namespace {

[[noreturn]] void Unavailable() {
    throw flight::FlightError("--flightgear: this panelhost was built without the FlightGear link");
}

}  // namespace

bool FlightGearAvailable() { return false; }

void CheckFlightGearEndpoint(const std::string&) { Unavailable(); }

FlightResult FlyFlightGear(flight::UnitPanel&, std::vector<flight::Waypoint>,
                           const FlightSettings&, const FlightGearSettings&, std::ostream&) {
    Unavailable();
}

std::string FlightGearSettingsText(const FlightGearSettings&) { return {}; }

}  // namespace fly
