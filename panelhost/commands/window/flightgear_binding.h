// FlightGear's aircraft bound to the window: the link made, the aircraft as the unit's source of
// state, and FlightGear's own time, whose rate and pause the window's time keys set. Nothing of
// FlightGear's aircraft is set up here: the pilot flies it, and engages its autopilot.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "panelhost/flight/flight_clock.h"
#include "panelhost/flight/aircraft_state.h"

namespace window {

class FlightGearBinding {
public:
    // Connects and waits until FlightGear's aircraft flies. Throws commands::CommandError naming
    // the option for an endpoint that cannot be read, and flightgear::BridgeError naming the
    // endpoint, or the property the aircraft lacks.
    explicit FlightGearBinding(const std::string& endpoint);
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
