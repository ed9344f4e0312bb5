// A plan's route flown to its end: the crew sets the unit up through the panel (plan import,
// AUTO, autopilot inputs, HOLD), then the simulated aircraft flies it one flight step a cycle,
// following the heading bug the unit sends, until the last waypoint is passed, HOLD lets go or
// the time runs out.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "panelhost/flight/aircraft.h"
#include "panelhost/flight/aircraft_state.h"
#include "panelhost/flight/flight_clock.h"
#include "panelhost/flight/flight_session.h"
#include "panelhost/flight/flight_stats.h"
#include "panelhost/plan/plan_lines.h"
#include "panelhost/flight/unit_panel.h"
#include "panelhost/geo/geo_point.h"

namespace fly {

struct FlightSettings {
    flight::AircraftConfig aircraft;
    double max_hours = 24;
    double snapshot_every_min = 0;       // 0: no snapshots during the flight
    bool realtime = false;               // the simulated aircraft flies by the wall clock
    bool terminal = false;               // progress rewritten in place
    std::filesystem::path work_dir;      // where the unit keeps WAYPOINTS.DAT
    std::filesystem::path out_dir;       // track.csv, panel snapshots
};

enum class FlightEnd { kReachedLast, kHoldReleased, kMaxHours, kAircraftLost };

using flight::TrackSample;

struct FlightResult {
    FlightEnd end;
    double time_s;
    double wall_s;
    flight::FlightStats stats;
    std::vector<TrackSample> track;      // one sample a simulated second, and the last one
    std::optional<int> heading_bug;      // the last heading bug the unit sent
    std::optional<geo::GeoPoint> hold_steer_point;   // where HOLD steered in the last cycle,
                                                     // empty when it did not
    std::string lost_reason;             // kAircraftLost: why the aircraft's source went
};

// Flies the simulated aircraft of settings.aircraft from the route's start. Throws
// commands::CommandError when the unit does not take the plan (fewer than two waypoints after
// the import).
FlightResult Fly(flight::UnitPanel& panel, std::vector<plan::Waypoint> route,
                 const FlightSettings& settings, std::ostream& out);

// The same with an aircraft that flies itself wherever it is (a simulator's): `aircraft` gives
// its state and takes the heading bug, `clock` says when each cycle may run. settings.aircraft
// and settings.realtime are not used.
FlightResult FlyWith(flight::UnitPanel& panel, std::vector<plan::Waypoint> route,
                     flight::AircraftSource& aircraft, flight::FlightClock& clock,
                     const FlightSettings& settings, std::ostream& out);

std::string EndText(const FlightResult& result);

}  // namespace fly
