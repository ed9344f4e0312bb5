// Waypoint lines of a flight plan, scanned as the unit's import scans them.
#include "panelhost/plan/plan_lines.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace plan {
namespace {

double Degrees(int whole, float minutes) { return whole + minutes / 60.0; }

}  // namespace

bool IsWaypointLine(const char* line) {
    char word[9] = {};
    return std::sscanf(line, "%8s", word) == 1 && std::strcmp(word, "waypoint") == 0;
}

bool ParseWaypointCoordinates(const char* line, Waypoint& waypoint) {
    const char* mark = std::strstr(line, "* ");
    if (mark == nullptr) return false;
    const char* start = mark - line >= 3 ? mark - 3 : line;
    char lat_letter = 0;
    char lon_letter = 0;
    int lat_whole = 0;
    int lon_whole = 0;
    float lat_min = 0;
    float lon_min = 0;
    const int scanned = std::sscanf(start, " %1c%d%*s %f%*2s %1c%d%*s %f%*2s", &lat_letter,
                                    &lat_whole, &lat_min, &lon_letter, &lon_whole, &lon_min);
    if (scanned != 6 || !std::isfinite(lat_min) || !std::isfinite(lon_min)) return false;
    // As in the unit: only a capital S is south and only a capital E is east.
    waypoint.lat_deg = (lat_letter == 'S' ? -1 : 1) * Degrees(lat_whole, lat_min);
    waypoint.lon_deg = (lon_letter == 'E' ? 1 : -1) * Degrees(lon_whole, lon_min);
    return true;
}

}  // namespace plan
