// A panelhost built without the FlightGear link: --flightgear says so.
#include "panelhost/commands/fly/flightgear_flight.h"

#include "panelhost/commands/command_error.h"

namespace fly {
namespace {

// Raises the same CommandError type that bad options and plans raise, so FlyCommandMain reports a
// --flightgear use in this build like any other refused option.
[[noreturn]] void Unavailable() {
    throw commands::CommandError(
        "--flightgear: this panelhost was built without the FlightGear link");
}

}  // namespace

// Always false: this build has no FlightGear link.
bool FlightGearAvailable() { return false; }

// ParseFlyOptions calls this for every --flightgear value other than start, so such a value is
// refused while the options are still being parsed.
void CheckFlightGearEndpoint(const std::string&) { Unavailable(); }

// Empty: there is nothing to connect to.
struct FlightGearFlight::Link {};

FlightGearFlight::FlightGearFlight(const FlightGearSettings& flightgear, const plan::FlightPlan&,
                                   std::ostream&)
    : flightgear_(flightgear) {
    // The constructor never completes, so Run never reaches Fly or FlightGearSettingsText through
    // this build.
    Unavailable();
}

FlightGearFlight::~FlightGearFlight() = default;

FlightResult FlightGearFlight::Fly(flight::UnitPanel&, std::vector<plan::Waypoint>,
                                   const FlightSettings&, std::ostream&) {
    Unavailable();
}

// Returns an empty text, which Run never gets to print.
std::string FlightGearSettingsText(const FlightGearSettings&) { return {}; }

}  // namespace fly
