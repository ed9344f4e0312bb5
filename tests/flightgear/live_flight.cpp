// The flights' command, plan and track, as the flights against FlightGear itself read them.
#include "tests/flightgear/live_flight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

#include "tests/support/environment_text.h"

// Plan and output paths are wrapped in single quotes, while FLIGHTGEAR_FLY_OPTIONS goes in bare so
// the shell splits it into separate options; 2>&1 sends stderr into the output RunCommand
// captures.
std::string FlyCommand(const std::filesystem::path& out) {
    return EnvironmentText("FLIGHTGEAR_PANELHOST") + " fly '" + EnvironmentText("FLIGHTGEAR_PLAN") +
           "' --flightgear 127.0.0.1:" + EnvironmentText("FLIGHTGEAR_PORT") + " --speed-up " +
           EnvironmentText("FLIGHTGEAR_SPEED_UP") + " --out '" + out.string() + "' " +
           EnvironmentText("FLIGHTGEAR_FLY_OPTIONS") + " 2>&1";
}

int PlanWaypointCount() {
    std::ifstream in(EnvironmentText("FLIGHTGEAR_PLAN"));
    int count = 0;
    std::string line;
    while (std::getline(in, line)) count += line.rfind("waypoint.", 0) == 0;
    return count;
}

TrackSummary ReadTrack(const std::filesystem::path& file) {
    TrackSummary track;
    std::ifstream in(file);
    std::string line;
    // The first line is dropped as a header whatever it holds.
    std::getline(in, line);   // the header
    while (std::getline(in, line)) {
        double time_s, lat, lon, heading, ground_speed;
        // A row needs five comma-separated numbers; heading is read but not kept, and a bad row is
        // reported, then neither counted nor stored.
        if (std::sscanf(line.c_str(), "%lf,%lf,%lf,%lf,%lf", &time_s, &lat, &lon, &heading,
                        &ground_speed) != 5) {
            ADD_FAILURE() << "track row " << line;
            continue;
        }
        ++track.rows;
        track.fixes.push_back({time_s, lat, lon});
        track.max_ground_speed_kt = std::max(track.max_ground_speed_kt, ground_speed);
    }
    return track;
}

CommandRun RunCommand(const std::string& command) {
    CommandRun run;
    const auto started = std::chrono::steady_clock::now();
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return run;
    }
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    // pclose gives a wait status, so callers decode it with WIFEXITED and WEXITSTATUS.
    run.status = pclose(pipe);
    run.wall_s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return run;
}
