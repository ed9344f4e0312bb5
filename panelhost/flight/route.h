// The waypoints of the unit's own waypoint file, read back after an import.
#pragma once

#include <filesystem>
#include <vector>

#include "panelhost/plan/plan_lines.h"

namespace flight {

// The records of a waypoint file ("N lat lon", radians, longitude west positive), in order,
// each with its line. Records that do not scan end the list. A missing file gives an empty list.
std::vector<plan::Waypoint> ReadWaypointFile(const std::filesystem::path& file);

}  // namespace flight
