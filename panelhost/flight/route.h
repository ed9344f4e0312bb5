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

// A plan's route: its waypoints, and the waypoint lines left out because their coordinates
// do not scan (the unit's import leaves them out too).
struct PlanRoute {
    std::vector<Waypoint> waypoints;   // in plan order
    std::vector<int> skipped_lines;    // line numbers from 1, in plan order
};

// Every waypoint line of the plan that parses, in plan order, and the lines of those that do
// not; the caller says what it skipped, once, where its user looks. Throws FlightError
// (file:line) when the path is a folder, the file cannot be read, has no waypoint lines, fewer
// than two usable ones, or more than the unit's 99.
PlanRoute ReadPlanRoute(const std::filesystem::path& plan);

// What a skipped waypoint line lacks, for the messages that name it.
inline constexpr const char* kSkippedLineReason =
    "no coordinates like N47* 26.98', W122* 18.50'";

// The skipped lines named for a message: "line 5 skipped", "lines 5, 7 skipped", "lines 5, 7,
// 9 and 4 more skipped". `lines` is not empty.
std::string SkippedLinesText(const std::vector<int>& lines);

// The plan's "title=" value, or the file name when it has none.
std::string PlanTitle(const std::filesystem::path& plan);

// The records of a waypoint file ("N lat lon", radians, longitude west positive), in order.
// Records that do not scan end the list. A missing file gives an empty list.
std::vector<Waypoint> ReadWaypointFile(const std::filesystem::path& file);

}  // namespace flight
