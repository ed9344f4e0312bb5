// The moving map beside the face: the unit's route with its TO waypoint, the aircraft and the
// track flown, centred on the aircraft, north up or track up, drawn by the map library.
#pragma once

#include <cairo.h>

#include <optional>
#include <vector>

#include "host/elements.h"
#include "panelhost/fly/route.h"
#include "panelhost/map/map_fonts.h"
#include "panelhost/window/unit_session.h"

namespace window {

struct MapInputs {
    const std::vector<fly::Waypoint>* waypoints;   // the unit's waypoint file, in order
    int to_wpt;                                    // 1-based, 0 when none
    MapPoint aircraft;
    double heading_true_deg;
    double track_true_deg;                         // shown up in track up
    const std::vector<MapPoint>* track;
};

struct MapSettings {
    std::optional<double> nm_per_pixel;   // empty: the zoom that frames the whole route
    bool track_up = false;
};

class MapArea {
public:
    // Draws the map into `box` of the context. The first time a route is there without a zoom
    // chosen, the zoom that frames it is kept in `settings`.
    void Draw(cairo_t* cr, const MapInputs& inputs, MapSettings& settings, const PixelBox& box);
    // The zoom after a wheel step: `factor` above 1 shows more detail.
    static double Zoomed(double nm_per_pixel, double factor);

private:
    moving_map::MapFonts fonts_;
};

}  // namespace window
