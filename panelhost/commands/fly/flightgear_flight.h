// A plan's route flown by FlightGear's aircraft: the link made, the aircraft set up for cruise
// and its autopilot engaged as a pilot would, FlightGear's rate set, then the unit's flight on
// FlightGear's frames and simulated time.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "panelhost/commands/fly/route_flight.h"
#include "panelhost/plan/plan_lines.h"
#include "panelhost/flight/unit_panel.h"

namespace fly {

struct FlightGearSettings {
    std::string endpoint;     // "[HOST:]PORT" of FlightGear's property server
    double speed_up = 1;      // FlightGear's rate during the flight
    // Where to ask for another FlightGear when this one stops mid-flight (lost.txt, answered
    // by restarted.txt); without it, the flight ends there.
    std::optional<std::filesystem::path> restart_dir;
    // How long FlightGear may send no frame or answer before it counts as stopped; without it,
    // the bridge's own bound.
    std::optional<double> frame_timeout_s;
};

// False in a panelhost built without the FlightGear link.
bool FlightGearAvailable();

// Checks "[HOST:]PORT"; commands::CommandError naming the option otherwise, and for any in a
// panelhost built without the FlightGear link.
void CheckFlightGearEndpoint(const std::string& text);

// The link to one FlightGear, made before the flight so that a FlightGear that cannot be flown
// is told before anything else.
class FlightGearFlight {
public:
    // Connects and waits until FlightGear's aircraft flies. Throws flightgear::BridgeError
    // (exit code 2) when FlightGear cannot be reached, lacks a property the unit reads or will
    // not fly.
    explicit FlightGearFlight(const FlightGearSettings& flightgear);
    ~FlightGearFlight();
    FlightGearFlight(const FlightGearFlight&) = delete;
    FlightGearFlight& operator=(const FlightGearFlight&) = delete;

    // Sets the aircraft up and flies. Throws flightgear::BridgeError: exit code 2 when the
    // aircraft will not take the set-up, 1 when FlightGear goes before the flight begins. Once
    // the flight has begun, FlightGear's going ends it as FlightEnd::kAircraftLost with what it
    // has.
    FlightResult Fly(flight::UnitPanel& unit, std::vector<plan::Waypoint> route,
                     const FlightSettings& settings, std::ostream& out);

private:
    struct Link;
    std::unique_ptr<Link> link_;
    FlightGearSettings flightgear_;
};

// The route picture's subtitle for such a flight.
std::string FlightGearSettingsText(const FlightGearSettings& flightgear);

}  // namespace fly
