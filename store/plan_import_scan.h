// Reading of the coordinates of one flight plan waypoint, as the plan writes them:
// "N47* 26.98', W122* 18.50'," (letter, whole degrees, a word, minutes, up to two marks).
#pragma once

#include <cstdint>

struct PlanCoordinates {
    char lat_letter;            // first non-blank character
    std::int32_t lat_whole;     // whole degrees
    float lat_minutes;
    char lon_letter;
    std::int32_t lon_whole;
    float lon_minutes;
};

// Scans `text` (NUL-terminated) the way " %1c%d%*s %f%*2s %1c%d%*s %f" does in the C locale,
// whatever locale the process has set. True only when all six values scan and both minutes
// are finite; what follows the longitude minutes is not looked at.
bool ScanPlanCoordinates(const char* text, PlanCoordinates* out);

// Latitude or longitude in radians from whole degrees and minutes (RadiansFromDegreesMinutes),
// rounded to a float, negated when `negate` is set. A zero comes out as +0.
float PlanAngleRadians(std::int32_t whole, float minutes, bool negate);
