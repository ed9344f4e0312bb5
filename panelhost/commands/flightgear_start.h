// `--flightgear start`, which `fly` and `window` both take: panelhost starts a FlightGear of its
// own, with the options that say what it flies, and ends it when the command ends.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "panelhost/flight/aircraft.h"
#include "panelhost/flightgear/bridge.h"
#include "panelhost/flightgear/fgfs_command.h"
#include "panelhost/flightgear/flightgear_aircraft.h"

namespace commands {

// The value of --flightgear that asks panelhost to start FlightGear.
inline constexpr const char* kStartFlightGear = "start";

struct FlightGearStart {
    flightgear::LaunchSettings launch;
    double start_before_nm = 0;                          // the aircraft starts this far back
    std::filesystem::path session = "flightgear-out";    // FlightGear's log, home and data
};

// --aircraft, --altitude, --airspeed, --headless, --start-before and --flightgear-dir into
// `start`; false for any other word. `given` gets the word, for the refusal of one given
// without --flightgear start.
bool TakeFlightGearStartOption(const std::string& word, const std::function<std::string()>& value,
                               FlightGearStart& start, std::string& given);
// Once every option is read: with --flightgear start, what the started FlightGear flies, the
// aircraft options' wind (the one of them it takes) included; nothing otherwise. Refuses the
// start options without --flightgear start, and the aircraft options with --flightgear but for
// that wind, naming the option.
std::optional<FlightGearStart> CheckFlightGearOptions(
    const std::optional<std::string>& flightgear, const FlightGearStart& start,
    const std::string& start_option, const flight::AircraftConfig& aircraft,
    const std::vector<std::string>& aircraft_options);
// The help lines of those options.
extern const char* const kFlightGearStartUsage;

// The FlightGear started for a command. Not available on Windows, where panelhost cannot start
// it: the constructor says so.
class StartedFlightGear {
public:
    // Finds FlightGear and what it needs. Throws CommandError when it cannot be started here,
    // flightgear::LaunchError when a program is missing.
    // `times` bound the bridges' waits for a frame or an answer.
    StartedFlightGear(const FlightGearStart& start, std::ostream& out,
                      flightgear::BridgeTimes times = {});
    ~StartedFlightGear();
    StartedFlightGear(const StartedFlightGear&) = delete;
    StartedFlightGear& operator=(const StartedFlightGear&) = delete;

    // Starts it with the aircraft flying at `plan_start` and returns the bridge once it flies.
    flightgear::Bridge Launch(const flightgear::StartPoint& plan_start);
    // Starts another FlightGear when one hangs mid-flight; the flight goes on at `speed_up`.
    flightgear::Restarter& restarter(double speed_up);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace commands
