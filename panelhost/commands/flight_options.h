// The command-line words that the commands flying the unit (fly, window) share: scanning
// "--name value" and "--name=value", numbers within a range, and the aircraft's settings (--tas,
// --oat, --wind, --magvar). Every refusal is a CommandError naming the option.
#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "panelhost/flight/aircraft.h"

namespace commands {

// Walks the words, splitting "--name=value"; `take` gets each word and a function that returns
// the option's value (the inline one or the next word; refused when missing).
using OptionHandler =
    std::function<void(const std::string& word, const std::function<std::string()>& value)>;
void ScanOptions(std::span<const std::string> args, const OptionHandler& take);
// A number option within [low, high]; refused naming the option otherwise.
double OptionNumber(const std::string& option, const std::string& text, double low, double high);
// --tas, --oat, --wind, --magvar into `aircraft`; false for any other word.
bool TakeAircraftOption(const std::string& word, const std::function<std::string()>& value,
                        flight::AircraftConfig& aircraft);
// Refuses a wind that is not below the true airspeed.
void CheckAircraftOptions(const flight::AircraftConfig& aircraft);
// Refuses ("--dir DIR: a file, not a folder") a DIR that cannot become the unit's working
// directory; checked before anything is made, so a refused command leaves nothing behind.
void CheckWorkDirectoryOption(const std::filesystem::path& dir);
// The help lines of the four aircraft options.
extern const char* const kAircraftOptionsUsage;

}  // namespace commands
