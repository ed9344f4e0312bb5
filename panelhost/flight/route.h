// The route to fly: the waypoints of a flight plan file, read the way the unit's import reads
// them, and the waypoints of the unit's own waypoint file after the import.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "panelhost/geo/geo_point.h"

namespace flight {

// A waypoint: its position, and the line of the file it came from.
struct Waypoint : geo::GeoPoint {
    int line;
};

// The coordinates of one plan line: the text from three characters before the first "* ",
// scanned as latitude letter, degrees, minutes, then the same for the longitude. False when the
// line has no "* " or does not scan in full.
bool ParseWaypointCoordinates(const char* line, Waypoint& waypoint);

// True when the first word of the line, cut to 8 characters, is "waypoint".
bool IsWaypointLine(const char* line);

// Every waypoint line of the plan that parses, in plan order. Waypoint lines that do not parse
// are skipped with a warning on stderr. Throws FlightError (file:line) when the file cannot be
// read, has no waypoint lines, fewer than two usable ones, or more than the unit's 99.
std::vector<Waypoint> ReadPlanRoute(const std::filesystem::path& plan);

// The plan's "title=" value, or the file name when it has none.
std::string PlanTitle(const std::filesystem::path& plan);

// The records of a waypoint file ("N lat lon", radians, longitude west positive), in order.
// Records that do not scan end the list. A missing file gives an empty list.
std::vector<Waypoint> ReadWaypointFile(const std::filesystem::path& file);

}  // namespace flight
