// The window's binding to FlightGear through the link's aircraft.
#include "panelhost/commands/window/flightgear_binding.h"

#include "panelhost/commands/flightgear_option.h"
#include "panelhost/flightgear/bridge.h"
#include "panelhost/flightgear/flightgear_aircraft.h"

namespace window {
struct FlightGearBinding::Parts {
    explicit Parts(const std::string& endpoint)
        : bridge(flightgear::Bridge::Connect(commands::FlightGearOption(endpoint))),
          aircraft(bridge) {}
    flightgear::Bridge bridge;
    flightgear::FlightGearAircraft aircraft;
};

FlightGearBinding::FlightGearBinding(const std::string& endpoint)
    : parts_(std::make_unique<Parts>(endpoint)) {}

FlightGearBinding::~FlightGearBinding() = default;

flight::AircraftSource& FlightGearBinding::aircraft() { return parts_->aircraft; }

flight::FlightClock& FlightGearBinding::time() { return parts_->aircraft; }

std::optional<std::string> FlightGearBinding::lost() const { return parts_->aircraft.lost(); }

}  // namespace window
