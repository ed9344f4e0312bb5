// A FlightGear of panelhost's own: found, started with the aircraft flying where the flight
// begins, watched until it flies, started again where the aircraft was when it hangs, and ended
// with everything started for it.
//
// What it starts, each ended by its process id (child_process.h):
//   Xvfb          for a headless FlightGear, an X server of its own on a free display;
//   dbus-daemon   a session bus of its own, without which FlightGear stops at its start;
//   fgfs          FlightGear, its ports free ones (fgfs_command.h), its home, log and data in
//                 the session folder: fgfs.log, fg-home/, data/Protocol/; its navigation data
//                 cache kept between starts (navigation_cache.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "panelhost/flightgear/bridge.h"
#include "panelhost/flightgear/child_process.h"
#include "panelhost/flightgear/fgfs_command.h"
#include "panelhost/flightgear/flightgear_aircraft.h"
#include "panelhost/flightgear/navigation_cache.h"

namespace flightgear {

// How long a FlightGear just started may take until its aircraft flies: on a busy two-core
// machine it has taken two minutes and more.
inline constexpr std::chrono::seconds kMostStartSeconds{300};
// A flight's FlightGear started again this many times at most.
inline constexpr int kMostRestarts = 3;

class FlightGearLauncher : public Restarter {
public:
    // `session` is made when missing; `out` takes the progress lines; `times` bound the bridge's
    // waits (`flying` is kMostStartSeconds whatever is given).
    FlightGearLauncher(LaunchSettings settings, std::filesystem::path session, std::ostream& out,
                       BridgeTimes times = {});
    ~FlightGearLauncher() override;
    FlightGearLauncher(const FlightGearLauncher&) = delete;
    FlightGearLauncher& operator=(const FlightGearLauncher&) = delete;

    // Starts FlightGear with its aircraft flying at `start` and returns the bridge to it once it
    // flies; a FlightGear that ends before it answers is started once more. Throws LaunchError
    // when a program is missing or cannot start, BridgeError as Bridge::Connect.
    Bridge Launch(const StartPoint& start);
    // The same, for a program that makes its own bridge to it (set_on_fgfs_started): returns once
    // the aircraft flies, with no bridge, whose stream port the program's would then conflict
    // with.
    void LaunchForAnother(const StartPoint& start);

    // Ends the FlightGear that went and starts another where `last` has its aircraft, set up for
    // cruise at the flight's rate; kMostRestarts times at most.
    std::optional<Bridge> Restart(const Sample& last, const std::string& why) override;
    // The rate a flight goes on at after a restart.
    void set_speed_up(double factor) { speed_up_ = factor; }

    // Ends FlightGear and what was started for it.
    void Stop();

    // Called each time an fgfs has been started, before it is waited for: its port, process and
    // display are known then.
    void set_on_fgfs_started(std::function<void()> call) { on_fgfs_started_ = std::move(call); }

    pid_t fgfs_pid() const { return fgfs_.pid(); }
    std::uint16_t port() const { return port_; }
    const std::string& display() const { return display_; }

private:
    class StartWatch;
    void StartDisplay();
    void StartBus();
    void StartFgfs(const StartPoint& start);
    // Starts fgfs and calls `until_flying` with the watch of that start; starts it once more when
    // it ends before its aircraft flies.
    void StartUntilFlying(const StartPoint& start,
                          const std::function<void(ConnectWatch&)>& until_flying);

    LaunchSettings settings_;
    std::filesystem::path session_;
    std::ostream& out_;
    BridgeTimes times_;
    std::filesystem::path fgfs_program_;
    double speed_up_ = 1;
    int restarts_ = 0;
    std::uint16_t port_ = 0;
    std::string display_;
    std::string bus_address_;
    std::optional<std::filesystem::path> navigation_cache_ = NavigationCacheDir();
    std::function<void()> on_fgfs_started_;
    ChildProcess xvfb_;
    ChildProcess bus_;
    ChildProcess fgfs_;
};

// The project's own aircraft, where panelhost finds them: beside the program (flightgear/aircraft,
// as the packages have them), else in the source tree it was built from. Empty when neither is
// there.
std::filesystem::path OwnAircraftDir();

}  // namespace flightgear
