// One flight of the unit, whichever command drives it and whatever flies the aircraft: the
// flight step on the flight's clock, and what the flight keeps of its cycles for those who show
// it: the track, the TO waypoint's changes, and where HOLD steers, which follows the unit's own
// rule from its waypoint file (steer_point.h).
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "panelhost/flight/aircraft_state.h"
#include "panelhost/flight/flight_clock.h"
#include "panelhost/flight/flight_step.h"
#include "panelhost/flight/steer_point.h"
#include "panelhost/flight/unit_panel.h"
#include "panelhost/geo/geo_point.h"
#include "panelhost/plan/plan_lines.h"

namespace flight {

// The state a cycle took, as the track keeps it.
struct TrackSample {
    double time_s;               // simulated time at the start of the cycle
    geo::GeoPoint position;
    double heading_deg;          // true
    double ground_speed_kt;
    int to_wpt;                  // the TO waypoint shown after the cycle, 0 when none is
};

struct ToChange {
    long cycle;
    int to_wpt;
};

class FlightSession {
public:
    static constexpr std::size_t kWholeTrack = std::numeric_limits<std::size_t>::max();

    // `unit`, `aircraft` and `clock` outlive the session; the unit keeps its waypoint file in
    // `work_dir`. The track takes a sample every simulated second; once it holds more than
    // `most_track_samples`, every other sample is dropped and samples come half as often.
    FlightSession(UnitPanel& unit, AircraftSource& aircraft, FlightClock& clock,
                  std::filesystem::path work_dir, std::size_t most_track_samples = kWholeTrack);
    FlightSession(const FlightSession&) = delete;
    FlightSession& operator=(const FlightSession&) = delete;

    // One flight step now.
    StepReport Cycle();
    // Runs the cycles the clock owes for `wall_seconds` of real time at the rate set, at most
    // `most_cycles_owed` of them, handing each report to `each`, which returns false to run no
    // more. While paused the clock's time is taken and none run. Returns how many ran.
    int Advance(double wall_seconds, double most_cycles_owed,
                const std::function<bool(const StepReport&)>& each);
    // The real time until the next cycle is due; empty while paused.
    std::optional<double> WallSecondsToNextCycle() const;

    // An input reached the unit: it writes its waypoint file, if at all, within the next cycle,
    // so the file is looked at after the next two.
    void InputGiven() { cycles_to_look_ = 2; }
    // The unit's waypoint file, read again whenever it changed since it was last looked at:
    // here, at each Advance, and in the cycles after an input.
    const std::vector<plan::Waypoint>& Waypoints();

    // The rate and pause, passed on to the clock. SetRate takes one of kRates up to the clock's
    // most_rate and ignores any other.
    int rate() const { return rate_; }
    void SetRate(int rate);
    bool paused() const { return paused_; }
    void TogglePause();

    FlightClock& clock() { return clock_; }
    const AircraftSource& aircraft() const { return aircraft_; }
    long cycles() const { return step_.cycles(); }
    double simulated_seconds() const { return step_.simulated_seconds(); }
    std::optional<int> heading_bug() const { return step_.heading_bug(); }
    bool hold_steers() const { return step_.hold_steers(); }
    int to_wpt() const { return step_.to_wpt(); }
    // Where HOLD steers while it does, the TO waypoint's position even when the displays show
    // dashes for it; empty while HOLD does not steer.
    std::optional<geo::GeoPoint> hold_steer_point() const;
    const std::vector<ToChange>& to_changes() const { return to_changes_; }
    const std::vector<TrackSample>& track() const { return track_; }
    // Ends the track with the last cycle's sample, when the track does not end with it yet.
    void EndTrack();

private:
    void Keep(const StepReport& report);

    FlightStep step_;
    const AircraftSource& aircraft_;
    FlightClock& clock_;
    std::filesystem::path waypoint_file_;
    int rate_ = 1;
    bool paused_ = false;
    std::vector<ToChange> to_changes_;
    SteerPoint steer_point_;
    std::vector<TrackSample> track_;
    std::size_t most_track_samples_;
    long track_every_cycles_;
    std::optional<StepReport> last_;
    std::vector<plan::Waypoint> waypoints_;
    std::optional<std::filesystem::file_time_type> waypoints_time_;
    int cycles_to_look_ = 1;
};

}  // namespace flight
