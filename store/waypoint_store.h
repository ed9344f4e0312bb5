// The waypoint file "WAYPOINTS.DAT" and its two writers.
#pragma once

#include <cstdint>

#include "state/ins_state.h"

// Puts a waypoint at `number` (1 to 99) of s's table and rewrites the file. Latitude north
// positive and longitude WEST positive, both in radians.
void StoreWaypoint(InsState& s, std::uint8_t number, double latitude, double longitude);

// Writes records 1 to `count` (0 to 99) of s's waypoint table as the new waypoint file.
void WriteWaypointFile(const InsState& s, std::int32_t count);
