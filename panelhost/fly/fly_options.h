// Command line of `panelhost fly`.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "panelhost/fly/aircraft.h"

namespace fly {

struct FlyOptions {
    std::filesystem::path plan;                  // empty: the sample plan
    std::optional<std::filesystem::path> module;
    std::optional<std::filesystem::path> dir;    // working directory; default a temporary one
    std::filesystem::path out = "fly-out";
    AircraftConfig aircraft;
    double max_hours = 24;
    double snapshot_every_min = 0;               // 0: only the final panel.png
    bool realtime = false;
    bool help = false;
};

// The pieces of the command line that `fly` shares with other commands that fly the aircraft.
//
// Walks the words, splitting "--name=value"; `take` gets each word and a function that returns
// the option's value (the inline one or the next word; FlyError when missing).
using OptionHandler =
    std::function<void(const std::string& word, const std::function<std::string()>& value)>;
void ScanOptions(std::span<const std::string> args, const OptionHandler& take);
// A number option within [low, high]; FlyError naming the option otherwise.
double OptionNumber(const std::string& option, const std::string& text, double low, double high);
// --tas, --oat, --wind, --magvar into `aircraft`; false for any other word.
bool TakeAircraftOption(const std::string& word, const std::function<std::string()>& value,
                        AircraftConfig& aircraft);
// FlyError when the wind is not below the true airspeed.
void CheckAircraftOptions(const AircraftConfig& aircraft);
// The help lines of the four aircraft options.
extern const char* const kAircraftOptionsUsage;

// Parses the words after "fly". Throws FlyError naming the option and the bad value.
FlyOptions ParseFlyOptions(std::span<const std::string> args);

std::string FlyUsage();

}  // namespace fly
