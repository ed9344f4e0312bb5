// A plan's route flown by FlightGear's aircraft: the link made, the aircraft set up for cruise
// and its autopilot engaged as a pilot would, FlightGear's rate set, then the unit's flight on
// FlightGear's frames and simulated time.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "panelhost/commands/fly/route_flight.h"
#include "panelhost/flight/route.h"
#include "panelhost/flight/unit_panel.h"

namespace fly {

struct FlightGearSettings {
    std::string endpoint;     // "[HOST:]PORT" of FlightGear's property server
    double speed_up = 1;      // FlightGear's rate during the flight
};

// False in a panelhost built without the FlightGear link.
bool FlightGearAvailable();

// Checks "[HOST:]PORT"; FlightError naming the option otherwise.
void CheckFlightGearEndpoint(const std::string& text);

// Throws flight::FlightError: exit code 2 when FlightGear cannot be reached, lacks a property the
// unit reads or will not fly; 1 when it goes before the flight begins. Once the flight has begun,
// FlightGear's going ends it as FlightEnd::kAircraftLost with what it has.
FlightResult FlyFlightGear(flight::UnitPanel& unit, std::vector<flight::Waypoint> route,
                           const FlightSettings& settings, const FlightGearSettings& flightgear,
                           std::ostream& out);

// The route picture's subtitle for such a flight.
std::string FlightGearSettingsText(const FlightGearSettings& flightgear);

}  // namespace fly
