// The start of the leg into the TO waypoint.
#include "panelhost/map/map_scene.h"

namespace moving_map {

std::optional<geo::GeoPoint> ActiveLegStart(const MapScene& scene) {
    if (scene.to_index < 0 || scene.to_index >= static_cast<int>(scene.route.size())) {
        return std::nullopt;
    }
    if (scene.to_index > 0) return scene.route[static_cast<std::size_t>(scene.to_index) - 1];
    if (scene.aircraft) return scene.aircraft->position;
    return std::nullopt;
}

}  // namespace moving_map
