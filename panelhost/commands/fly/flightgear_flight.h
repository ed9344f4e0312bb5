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

#include "panelhost/commands/flightgear_start.h"
#include "panelhost/commands/fly/route_flight.h"
#include "panelhost/plan/flight_plan.h"
#include "panelhost/plan/plan_lines.h"
#include "panelhost/flight/unit_panel.h"

namespace fly {

struct FlightGearSettings {
    std::string endpoint;     // "[HOST:]PORT" of FlightGear's property server, or "start"
    std::optional<commands::FlightGearStart> start;   // what a FlightGear started here flies
    double speed_up = 1;      // FlightGear's rate during the flight
    // How long FlightGear may send no frame or answer before it counts as stopped; without it,
    // the bridge's own bound.
    std::optional<double> frame_timeout_s;
    // With a running FlightGear's endpoint: how long to wait for it to listen and fly, for one
    // started at the same time; without it, one that does not listen is refused at once.
    std::optional<double> wait_s;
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
    // Connects, or starts FlightGear where the plan starts, and waits until its aircraft flies,
    // with progress lines on `out`. Throws flightgear::BridgeError (exit code 2) when FlightGear
    // cannot be reached, lacks a property the unit reads or will not fly, and
    // flightgear::LaunchError or commands::CommandError when it cannot be started.
    FlightGearFlight(const FlightGearSettings& flightgear, const plan::FlightPlan& plan,
                     std::ostream& out);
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
