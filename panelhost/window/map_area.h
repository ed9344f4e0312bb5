// The moving map beside the face: what it shows and how it is viewed.
#pragma once

#include <cairo.h>

#include <vector>

#include "host/elements.h"
#include "panelhost/fly/route.h"
#include "panelhost/window/unit_session.h"

namespace window {

struct MapInputs {
    const std::vector<fly::Waypoint>* waypoints;   // the unit's waypoint file, in order
    int to_wpt;                                    // 1-based, 0 when none
    MapPoint aircraft;
    double heading_true_deg;
    const std::vector<MapPoint>* track;
};

struct MapSettings {
    double nm_per_pixel = 0.5;
    bool track_up = false;
};

void DrawMapArea(cairo_t* cr, const MapInputs& inputs, const MapSettings& settings,
                 const PixelBox& box);

}  // namespace window
