// The position text of a simulator XML plan's waypoint, N47 26' 59.00",W122 18' 33.00",+000433.00
// with a degree sign after each whole degree: hemisphere letter, degrees, minutes, seconds
// (decimals allowed), for the latitude and then the longitude, and the altitude in feet.
#pragma once

#include <string>
#include <string_view>

#include "panelhost/geo/geo_point.h"

namespace plan {

struct PositionReading {
    geo::GeoPoint position;
    double altitude_ft = 0;   // 0 when the text gives none
    std::string fault;        // empty when the text read as a position; else what is wrong
};

// Reads `text`. The degree sign may be UTF-8 (C2 B0) or code page 1252 (the byte B0); blanks
// may stand between the parts. Only capital N, S, E and W name hemispheres. Minutes and seconds
// are below 60, the latitude at most 90 degrees and the longitude at most 180; the altitude,
// when there is one, a number of less than a million feet.
PositionReading ReadWorldPosition(std::string_view text);

}  // namespace plan
