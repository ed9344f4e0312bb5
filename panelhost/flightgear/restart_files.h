// Another FlightGear for a flight, asked for through two files in a folder, from whoever started
// the first one (scripts/flightgear.sh):
//   lost.txt       written by the flight when its FlightGear stops: "LAT LON HEADING", where the
//                  aircraft was (degrees, north and east positive; true heading);
//   restarted.txt  written back once another FlightGear flies there: its "[HOST:]PORT", or a
//                  line that says why none comes.
// The flight sets the new aircraft up for cruise with its autopilot on, at the flight's rate.
#pragma once

#include <chrono>
#include <filesystem>
#include <ostream>

#include "panelhost/flightgear/bridge.h"
#include "panelhost/flightgear/flightgear_aircraft.h"

namespace flightgear {

inline constexpr const char* kLostFileName = "lost.txt";
inline constexpr const char* kRestartedFileName = "restarted.txt";

class RestartFiles : public Restarter {
public:
    // `out` takes a line for each step; `wait` bounds the wait for restarted.txt.
    RestartFiles(std::filesystem::path dir, double speed_up, std::ostream& out,
                 std::chrono::milliseconds wait = std::chrono::minutes(10),
                 BridgeTimes times = {});

    // `why` is printed as it stands: "FlightGear sent no frame ...".
    std::optional<Bridge> Restart(const Sample& last, const std::string& why) override;

private:
    // The first line of restarted.txt once it is there, nothing when `wait_` runs out.
    std::optional<std::string> AwaitAnswer();

    std::filesystem::path dir_;
    double speed_up_;
    std::ostream& out_;
    std::chrono::milliseconds wait_;
    BridgeTimes times_;
};

}  // namespace flightgear
