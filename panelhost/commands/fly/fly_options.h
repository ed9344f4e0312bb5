// Command line of `panelhost fly`.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "panelhost/commands/flightgear_start.h"
#include "panelhost/flight/aircraft.h"

namespace fly {

struct FlyOptions {
    std::filesystem::path plan;                  // empty: the sample plan
    std::optional<std::filesystem::path> module;
    std::optional<std::filesystem::path> dir;    // working directory; default a temporary one
    std::filesystem::path out = "fly-out";
    flight::AircraftConfig aircraft;
    double max_hours = 24;
    double snapshot_every_min = 0;               // 0: only the final panel.png
    bool realtime = false;
    std::optional<std::string> flightgear;       // "[HOST:]PORT": FlightGear's aircraft flies
    // With --flightgear start: the FlightGear panelhost starts.
    std::optional<commands::FlightGearStart> flightgear_start;
    double speed_up = 1;                         // FlightGear's rate during its flight
    std::optional<double> frame_timeout_s;
    std::optional<double> flightgear_wait_s;     // wait this long for FlightGear to listen and fly       // FlightGear silent this long counts as stopped
    bool help = false;
};

// Parses the words after "fly". Throws commands::CommandError naming the option and the bad value.
FlyOptions ParseFlyOptions(std::span<const std::string> args);

std::string FlyUsage();

}  // namespace fly
