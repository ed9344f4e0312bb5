// The in-memory waypoint table the writers of the waypoint file build it from.
#pragma once

inline constexpr int WAYPOINT_COUNT_MAX = 99;

struct WaypointEntry {
    float lat_rad;      // latitude, radians, north positive
    float lon_rad;      // longitude, radians, WEST positive
};

// Entry k (1 to 99) is waypoint k and lives at entries[k - 1].
struct WaypointTable {
    WaypointEntry entries[WAYPOINT_COUNT_MAX];
};
