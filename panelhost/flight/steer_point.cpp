// The steer point follows the TO waypoint while the file has it.
#include "panelhost/flight/steer_point.h"

namespace flight {

void SteerPoint::Follow(int to_wpt, const std::vector<plan::Waypoint>& waypoints) {
    if (to_wpt >= 1 && to_wpt <= static_cast<int>(waypoints.size())) {
        position_ = waypoints[static_cast<std::size_t>(to_wpt) - 1];
    }
}

}  // namespace flight
