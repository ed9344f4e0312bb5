// Where the unit's HOLD steers, followed from what the host sees of the unit: its TO waypoint
// number and its waypoint file.
//
// The unit steers to the TO waypoint as it last read it from the file. When the TO number lies
// past the file's last waypoint, or there is no file, it reads nothing and keeps the position it
// had: the last waypoint it read, or 0°N 0°E before it first read one. Its displays show dashes
// then, so the host cannot read the position off the face; it follows the same rule instead.
#pragma once

#include <vector>

#include "panelhost/plan/plan_lines.h"
#include "panelhost/geo/geo_point.h"

namespace flight {

class SteerPoint {
public:
    // After each cycle: the TO number the unit shows (0 when it shows none, as without power)
    // and its waypoint file's records as they stand, numbered from 1.
    void Follow(int to_wpt, const std::vector<plan::Waypoint>& waypoints);
    geo::GeoPoint position() const { return position_; }

private:
    geo::GeoPoint position_{};
};

}  // namespace flight
