// One line of a flight plan file, looked at the way the unit's import looks at it.
#pragma once

#include "panelhost/geo/geo_point.h"

namespace plan {

// A waypoint: its position, and the line of the file it came from (from 1).
struct Waypoint : geo::GeoPoint {
    int line;
};

// True when the first word of the line, cut to 8 characters, is "waypoint".
bool IsWaypointLine(const char* line);

// The coordinates of one plan line: the text from three characters before the first "* ",
// scanned as latitude letter, degrees, minutes, then the same for the longitude. False when the
// line has no "* " or does not scan in full.
bool ParseWaypointCoordinates(const char* line, Waypoint& waypoint);

}  // namespace plan
