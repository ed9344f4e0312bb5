// The waypoint file "WAYPOINTS.DAT" and its two writers.
#pragma once

#include <cstdint>

// Puts a waypoint at `number` (1 to 99) and rewrites the file. Latitude north positive and
// longitude WEST positive, both in radians.
void StoreWaypoint(std::uint8_t number, double latitude, double longitude);

// Writes records 1 to `count` (0 to 99) of the waypoint table as the new waypoint file.
void WriteWaypointFile(std::int32_t count);
