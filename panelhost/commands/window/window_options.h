// Command line of `panelhost window`.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "panelhost/commands/flightgear_start.h"
#include "panelhost/flight/flight_clock.h"
#include "panelhost/flight/aircraft.h"
#include "panelhost/geo/geo_point.h"

namespace window {

struct WindowOptions {
    std::filesystem::path plan;                   // empty: none named
    std::optional<std::filesystem::path> module;
    std::optional<std::filesystem::path> record;  // the session written as a scenario
    std::filesystem::path dir = ".";              // the unit's working directory
    flight::AircraftConfig aircraft;
    std::optional<geo::GeoPoint> at;
    std::optional<double> heading_deg;            // true
    std::optional<int> scale;                     // empty: from the display's size
    std::optional<int> rate;                      // time acceleration at start; empty: 1
    std::optional<std::string> flightgear;        // "[HOST:]PORT" or "start": FlightGear's aircraft
    std::optional<commands::FlightGearStart> flightgear_start;   // with --flightgear start
    bool stats = false;
    bool help = false;
};

// Parses the words after "window". Throws commands::CommandError naming the option and the bad
// value.
WindowOptions ParseWindowOptions(std::span<const std::string> args);

std::string WindowUsage();

}  // namespace window
