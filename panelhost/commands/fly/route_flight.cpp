// A plan's route flown with the flight step, and how the flight ended.
#include "panelhost/commands/fly/route_flight.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "host/host_units.h"
#include "host/panel_interface.h"
#include "host/unit_files.h"
#include "panelhost/commands/command_error.h"
#include "panelhost/commands/fly/progress.h"
#include "panelhost/flight/flight_session.h"
#include "panelhost/flight/flight_step.h"
#include "panelhost/flight/route.h"
#include "panelhost/flight/wall_clock.h"
#include "panelhost/geo/geodesic.h"

namespace fly {
namespace {

using flight::Aircraft;
using flight::UnitPanel;
using plan::Waypoint;

// Both constants tie simulated time to cycles: max_cycles, progress_cycles and snapshot_cycles
// below are seconds times kCyclesPerSecond.
constexpr double kCycleSeconds = flight::FlightStep::kCycleSeconds;
constexpr int kCyclesPerSecond = TICKS_PER_SECOND;

// Routes match only with equal counts and every latitude and longitude within 1e-4 degrees. For
// example, waypoints 0.00005 degrees apart still count as equal.
bool SameRoute(const std::vector<Waypoint>& a, const std::vector<Waypoint>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The unit keeps 32-bit floats of radians: equal to about 1e-5 degrees.
        if (std::fabs(a[i].lat_deg - b[i].lat_deg) > 1e-4 ||
            std::fabs(a[i].lon_deg - b[i].lon_deg) > 1e-4) {
            return false;
        }
    }
    return true;
}

// Reads route[1], so the route needs at least two waypoints. The aircraft starts at the first
// waypoint, pointed along the course to the second.
Aircraft AtStart(const flight::AircraftConfig& config, const std::vector<Waypoint>& route) {
    return Aircraft(config, route[0], geo::CourseDeg(route[0], route[1]));
}

// The crew's actions before the flight: import the plan, AUTO, the autopilot inputs, HOLD. The
// aircraft's state stands still meanwhile: these cycles are not flight steps. An aircraft that
// feeds the autopilot's inputs itself overrides the two set here at its next feed.
std::vector<Waypoint> SetUpUnit(UnitPanel& panel, const flight::AircraftSource& aircraft,
                                std::vector<Waypoint> route, const FlightSettings& settings,
                                ProgressPrinter& printer) {
    // The aircraft's state is fed before the first cycle, so the unit has a position from its very
    // first cycle.
    aircraft.Feed(panel, aircraft.State());
    panel.Cycle();                     // the displays take the power on
    panel.Click("PLAN");
    panel.Cycle();                     // the import runs
    panel.Cycle();                     // the computation reads the new TO waypoint
    // What the unit actually imported is read back from its waypoint file in the working
    // directory, not taken from the plan.
    const auto imported = flight::ReadWaypointFile(settings.work_dir / WAYPOINT_FILE_NAME);
    if (imported.size() < 2) {
        throw commands::CommandError((settings.work_dir / PLAN_FILE_NAME).string() +
                                     ": the unit imported " + std::to_string(imported.size()) +
                                     " waypoints from the plan; a route needs at least two");
    }
    if (!SameRoute(route, imported)) {
        printer.Line("note: the unit imported " + std::to_string(imported.size()) +
                     " waypoints that differ from the plan's " + std::to_string(route.size()) +
                     "; flying the unit's list");
        // The unit's list wins, so stats, passages and the start position all follow what the unit
        // will steer.
        route = imported;
    }
    panel.Click("AUTO");
    panel.SetVariable(TOKEN_AP_MASTER, 1);
    panel.SetVariable(TOKEN_AP_HEADING, 1);
    panel.Click("HOLD");
    return route;
}

// Reads distance and ground speed at DIS GS, then heading and time to go at HDG TIME, one
// cycle each, as a crew member turning the selector would.
class DisplayReader {
public:
    // stage_ 0 is idle, 1 means DIS_GS was clicked, and 2 means HDG_TIME was clicked. A sample is
    // complete two cycles after Start.
    bool busy() const { return stage_ != 0; }
    void Start(UnitPanel& panel) {
        panel.Click("DIS_GS");
        stage_ = 1;
    }
    // After a cycle; true when a sample is complete.
    bool AfterCycle(UnitPanel& panel, ProgressSample& sample) {
        if (stage_ == 1) {
            sample.distance = panel.DisplayText("left_display");
            sample.ground_speed = panel.DisplayText("right_display");
            panel.Click("HDG_TIME");
            stage_ = 2;
            return false;
        }
        if (stage_ == 2) {
            sample.heading = panel.DisplayText("left_display");
            sample.time_to_go = panel.DisplayText("right_display");
            stage_ = 0;
            return true;
        }
        return false;
    }

private:
    int stage_ = 0;
};

// Simulated minutes rounded to whole numbers; for example, 5400 s gives panel-0090.png.
std::filesystem::path SnapshotPath(const std::filesystem::path& dir, double time_s) {
    char name[32];
    std::snprintf(name, sizeof name, "panel-%04ld.png", std::lround(time_s / 60));
    return dir / name;
}

// The flight after the unit's set-up: the cycles the clock owes, until the last waypoint is
// passed, HOLD lets go, the time runs out or the aircraft's source goes.
FlightResult FlyRoute(UnitPanel& panel, const std::vector<Waypoint>& route,
                      flight::AircraftSource& aircraft, flight::FlightClock& clock,
                      const FlightSettings& settings, ProgressPrinter& printer) {
    flight::FlightSession session(panel, aircraft, clock, settings.work_dir);
    // Starts as kMaxHours; end() overwrites it when the flight ends any other way.
    FlightResult result{FlightEnd::kMaxHours, 0, 0, flight::FlightStats(route), {}, {}, {}, {}};
    // With max_hours 24 the limit is 24 × SECONDS_PER_HOUR × kCyclesPerSecond cycles; the progress
    // and snapshot intervals are turned into cycles the same way.
    const long max_cycles = std::lround(settings.max_hours * SECONDS_PER_HOUR * kCyclesPerSecond);
    const long progress_cycles = std::lround(printer.interval_s() * kCyclesPerSecond);
    const long snapshot_cycles = std::lround(settings.snapshot_every_min * 60 * kCyclesPerSecond);
    const auto wall_start = std::chrono::steady_clock::now();
    DisplayReader reader;
    ProgressSample sample{};
    std::size_t passages_shown = 0;
    bool ended = false;
    const auto end = [&](FlightEnd how) {
        result.end = how;
        ended = true;
    };
    // Records the clock's lost reason and ends the flight once; it returns true whenever the
    // flight has already ended.
    const auto lost = [&] {
        if (std::optional<std::string> why = clock.lost()) {
            result.lost_reason = *why;
            end(FlightEnd::kAircraftLost);
        }
        return ended;
    };

    // Each cycle's report, the cycle being the one that ran as number `report.cycle - 1` from 0.
    const auto after_cycle = [&](const flight::StepReport& report) {
        // Cycle 0 flies no distance, so the start position adds nothing to the distance flown.
        const long cycle = report.cycle - 1;
        const double time_s = report.time_s;
        const double flown_nm =
            cycle == 0 ? 0 : report.fed.ground_speed_kt * kCycleSeconds / SECONDS_PER_HOUR;
        result.stats.Record({time_s, report.fed.position, report.to_wpt}, flown_nm);
        // Prints every passage recorded since the last report, so two passages in one cycle both
        // get a row.
        for (; passages_shown < result.stats.passages().size(); ++passages_shown) {
            printer.PassageRow(result.stats.passages()[passages_shown],
                               static_cast<int>(route.size()));
        }
        if (reader.AfterCycle(panel, sample)) {
            sample.time_s = time_s;
            sample.to_wpt = report.to_wpt;
            printer.Progress(sample);
        }
        // Snapshots fall on multiples of snapshot_cycles and skip cycle 0; snapshot_cycles is 0
        // when snapshots are off.
        if (snapshot_cycles > 0 && cycle > 0 && cycle % snapshot_cycles == 0) {
            panel.Snapshot(SnapshotPath(settings.out_dir, time_s));
        }

        result.time_s = time_s;
        // The order matters. Reaching the last waypoint wins over HOLD letting go in the same
        // cycle, and an empty heading bug means HOLD is no longer steering.
        if (result.stats.reached_last()) {
            end(FlightEnd::kReachedLast);
        } else if (!report.heading_bug) {
            end(FlightEnd::kHoldReleased);
        } else if (cycle >= max_cycles) {
            end(FlightEnd::kMaxHours);
        } else if (!lost() && report.cycle % progress_cycles == 0 && !reader.busy()) {
            reader.Start(panel);
        }
        // Returning false tells Advance to stop running cycles.
        return !ended;
    };

    // The first read starts before any cycle, so a progress line appears right after the flight
    // begins.
    reader.Start(panel);
    auto wall_before = std::chrono::steady_clock::now();
    while (!ended) {
        if (const std::optional<double> wait = session.WallSecondsToNextCycle()) clock.Wait(*wait);
        // Checked after the wait, because the source can go while the clock waits.
        if (lost()) break;
        const auto now = std::chrono::steady_clock::now();
        // Passes the wall seconds since the previous call; the session decides how many cycles
        // that allows and calls after_cycle for each one.
        session.Advance(std::chrono::duration<double>(now - wall_before).count(),
                        std::numeric_limits<double>::infinity(), after_cycle);
        wall_before = now;
    }
    result.wall_s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    // The flight ends with the state the last cycle took, not the one the step moved on to.
    session.EndTrack();
    result.track = session.track();
    result.heading_bug = session.heading_bug();
    result.hold_steer_point = session.hold_steer_point();
    // An empty line also erases a progress line that is still drawn, so the summary starts on a
    // clean line.
    printer.Line("");
    return result;
}

}  // namespace

FlightResult Fly(UnitPanel& panel, std::vector<Waypoint> route, const FlightSettings& settings,
                 std::ostream& out) {
    ProgressPrinter printer(out, settings.terminal, settings.realtime);
    // This aircraft only feeds the unit during set-up. The one that flies is built again from the
    // route the unit actually took, so it starts at the unit's first waypoint.
    const Aircraft at_plan_start = AtStart(settings.aircraft, route);
    route = SetUpUnit(panel, at_plan_start, std::move(route), settings, printer);
    Aircraft aircraft = AtStart(settings.aircraft, route);
    flight::WallClock wall_clock;
    flight::FastClock fast_clock;
    // realtime picks the wall clock; otherwise FastClock runs the cycles.
    flight::FlightClock& clock =
        settings.realtime ? static_cast<flight::FlightClock&>(wall_clock) : fast_clock;
    return FlyRoute(panel, route, aircraft, clock, settings, printer);
}

FlightResult FlyWith(UnitPanel& panel, std::vector<Waypoint> route,
                     flight::AircraftSource& aircraft, flight::FlightClock& clock,
                     const FlightSettings& settings, std::ostream& out) {
    // realtime is passed as false, so on a terminal the progress interval is 10 simulated seconds.
    ProgressPrinter printer(out, settings.terminal, false);
    route = SetUpUnit(panel, aircraft, std::move(route), settings, printer);
    return FlyRoute(panel, route, aircraft, clock, settings, printer);
}

std::string EndText(const FlightResult& result) {
    const int waypoints = static_cast<int>(result.stats.route().size());
    char text[200];
    switch (result.end) {
        case FlightEnd::kReachedLast:
            std::snprintf(text, sizeof text,
                          "Flight ended: the unit reached its last waypoint (%02d), closest "
                          "approach %.2f NM.",
                          waypoints, result.stats.passages().back().closest_nm);
            break;
        case FlightEnd::kHoldReleased:
            // A time of 0 means HOLD was already off in the first cycle's report.
            if (result.time_s == 0) return "Flight ended: HOLD did not engage.";
            std::snprintf(text, sizeof text,
                          "Flight ended: HOLD was released after %s, %zu of %d waypoints passed.",
                          ClockText(result.time_s).c_str(), result.stats.passages().size(),
                          waypoints);
            break;
        case FlightEnd::kMaxHours:
            std::snprintf(text, sizeof text,
                          "Flight ended: time limit of %s reached, %zu of %d waypoints passed.",
                          ClockText(result.time_s).c_str(), result.stats.passages().size(),
                          waypoints);
            break;
        // The lost reason becomes part of the sentence, followed by the count of waypoints passed.
        case FlightEnd::kAircraftLost:
            std::snprintf(text, sizeof text, "; %zu of %d waypoints passed.",
                          result.stats.passages().size(), waypoints);
            return "Flight ended after " + ClockText(result.time_s) + ": " + result.lost_reason +
                   text;
    }
    return text;
}

}  // namespace fly
