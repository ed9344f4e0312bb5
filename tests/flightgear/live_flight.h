// What the flights against FlightGear itself share: the command that flies the plan, the plan's
// waypoints, and the track the flight wrote.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The flight's command: FLIGHTGEAR_PANELHOST fly, the plan FLIGHTGEAR_PLAN, FlightGear's port
// FLIGHTGEAR_PORT, the rate FLIGHTGEAR_SPEED_UP, the output folder, and FLIGHTGEAR_FLY_OPTIONS;
// its error output joined to its output.
std::string FlyCommand(const std::filesystem::path& out);

// The plan's waypoints: its "waypoint.N=" lines.
int PlanWaypointCount();

struct TrackFix {
    double time_s;
    double lat_deg;
    double lon_deg;
};

struct TrackSummary {
    int rows = 0;
    double max_ground_speed_kt = 0;
    std::vector<TrackFix> fixes;   // every row, in order
};

// track.csv as `panelhost fly` writes it; a row it cannot read fails the test.
TrackSummary ReadTrack(const std::filesystem::path& file);

// The command's output and exit status, with the wall-clock seconds it took.
struct CommandRun {
    std::string output;
    int status = -1;   // as pclose returns it
    double wall_s = 0;
};
CommandRun RunCommand(const std::string& command);
