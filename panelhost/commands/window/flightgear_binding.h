// FlightGear's aircraft bound to the window: the link made, the aircraft as the unit's source of
// state, and FlightGear's own time, whose rate and pause the window's time keys set. Nothing of
// a FlightGear the pilot started is set up here: the pilot flies it, and engages its autopilot.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "panelhost/commands/flightgear_start.h"
#include "panelhost/flight/flight_clock.h"
#include "panelhost/flight/aircraft_state.h"

namespace window {

class FlightGearBinding {
public:
    // Connects and waits until FlightGear's aircraft flies. Throws commands::CommandError naming
    // the option for an endpoint that cannot be read, and flightgear::BridgeError naming the
    // endpoint, or the property the aircraft lacks.
    explicit FlightGearBinding(const std::string& endpoint);
    // Starts FlightGear with its aircraft flying at `start`, waits until it flies (progress on
    // `out`) and sets it up for cruise with its autopilot on, at FlightGear's own pace: ready
    // for the unit to steer. A FlightGear that hangs is started again where the aircraft was.
    // Throws as --flightgear start's launcher (flightgear::LaunchError, CommandError,
    // flightgear::BridgeError).
    FlightGearBinding(const commands::FlightGearStart& start,
                      const flightgear::StartPoint& plan_start, std::ostream& out);
    ~FlightGearBinding();
    FlightGearBinding(const FlightGearBinding&) = delete;
    FlightGearBinding& operator=(const FlightGearBinding&) = delete;

    flight::AircraftSource& aircraft();
    flight::FlightClock& time();
    // Why FlightGear can no longer be flown, once it has gone.
    std::optional<std::string> lost() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace window
