// The window's binding to FlightGear through the link's aircraft.
#include "panelhost/commands/window/flightgear_binding.h"

#include "panelhost/commands/flightgear_option.h"
#include "panelhost/flightgear/bridge.h"
#include "panelhost/flightgear/cruise.h"
#include "panelhost/flightgear/flightgear_aircraft.h"

namespace window {
// Kept behind a `unique_ptr`, so the header needs none of the FlightGear types. Members are
// destroyed in reverse order: aircraft, then bridge, then the started FlightGear.
struct FlightGearBinding::Parts {
    // Declared first, so that a FlightGear started here ends after the bridge to it is closed.
    std::optional<commands::StartedFlightGear> started;
    std::optional<flightgear::Bridge> bridge;
    std::optional<flightgear::FlightGearAircraft> aircraft;
};

// Connects to an existing FlightGear and builds the aircraft on that bridge. Nothing in the flight
// is set up.
FlightGearBinding::FlightGearBinding(const std::string& endpoint)
    : parts_(std::make_unique<Parts>()) {
    parts_->bridge.emplace(flightgear::Bridge::Connect(commands::FlightGearOption(endpoint)));
    parts_->aircraft.emplace(*parts_->bridge);
}

FlightGearBinding::FlightGearBinding(const commands::FlightGearStart& start,
                                     const flightgear::StartPoint& plan_start, std::ostream& out)
    : parts_(std::make_unique<Parts>()) {
    // `started` is created first, because the bridge comes from its `Launch`.
    parts_->started.emplace(start, out);
    parts_->bridge.emplace(parts_->started->Launch(plan_start));
    flightgear::Bridge& bridge = *parts_->bridge;
    out << "  FlightGear: " << flightgear::SettlingText(bridge.autopilot()) << "\n" << std::flush;
    // Once the aircraft has settled in cruise, the speed-up is set to 1, so the window starts at
    // FlightGear's own pace.
    flightgear::SettleInCruise(bridge);
    bridge.SetSpeedUp(1);
    out << "  FlightGear: " << flightgear::EngagedText(bridge.autopilot()) << "\n" << std::flush;
    // Unlike the connecting constructor, this aircraft is given the started FlightGear's
    // restarter.
    parts_->aircraft.emplace(bridge, &parts_->started->restarter(1));
}

// Defined here, where `Parts` is a complete type, as `unique_ptr` needs in order to destroy it.
FlightGearBinding::~FlightGearBinding() = default;

flight::AircraftSource& FlightGearBinding::aircraft() { return *parts_->aircraft; }

// The same aircraft object serves as both the source of state and the clock.
flight::FlightClock& FlightGearBinding::time() { return *parts_->aircraft; }

std::optional<std::string> FlightGearBinding::lost() const { return parts_->aircraft->lost(); }

}  // namespace window
