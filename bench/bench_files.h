// Scratch files for the benchmarks of the waypoint store: a private working directory, a
// waypoint file of 99 records and a flight plan of 99 waypoints.
#pragma once

#include <string>

namespace bench_files {

// Makes a fresh directory under TMPDIR (or /tmp) the working directory. Empty on failure.
std::string EnterScratchDirectory();

// Leaves the scratch directory and removes it with everything in it.
void LeaveScratchDirectory(const std::string& directory);

// "WAYPOINTS.DAT" with records 1 to 99 in the unit's format.
bool WriteWaypointFile99();

// "PLAN.PLN": a header of 14 lines, then 99 waypoint lines.
bool WritePlan99();

}  // namespace bench_files
