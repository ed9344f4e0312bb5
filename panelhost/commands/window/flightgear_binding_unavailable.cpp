// A panelhost built without the FlightGear link: --flightgear says so.
#include "panelhost/commands/window/flightgear_binding.h"

#include "panelhost/commands/command_error.h"

namespace window {

// Empty, because no object is ever made: both constructors throw.
struct FlightGearBinding::Parts {};

// Throws before construction completes, so the window gets a `CommandError` instead of a binding.
FlightGearBinding::FlightGearBinding(const std::string&) {
    throw commands::CommandError(
        "--flightgear: this panelhost was built without the FlightGear link");
}

FlightGearBinding::FlightGearBinding(const commands::FlightGearStart&,
                                     const flightgear::StartPoint&, std::ostream&) {
    throw commands::CommandError(
        "--flightgear: this panelhost was built without the FlightGear link");
}

FlightGearBinding::~FlightGearBinding() = default;

// Cannot be reached without an object. The throw satisfies the return type.
flight::AircraftSource& FlightGearBinding::aircraft() {
    throw commands::CommandError("no FlightGear");
}

flight::FlightClock& FlightGearBinding::time() { throw commands::CommandError("no FlightGear"); }

// With no FlightGear, nothing can be lost.
std::optional<std::string> FlightGearBinding::lost() const { return std::nullopt; }

}  // namespace window
