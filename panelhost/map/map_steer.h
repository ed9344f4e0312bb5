// Where HOLD steers, on the map: a dashed geodesic from the aircraft to the point, a diamond at
// the point with "HOLD" beside it and, when the point lies off the map, an arrow at the edge
// where the line leaves the map, with the distance to the point. The point need not be a
// waypoint of the route, and the view is not widened to take it in.
#pragma once

#include <cairo.h>

#include <vector>

#include "panelhost/map/map_fonts.h"
#include "panelhost/map/map_layout.h"
#include "panelhost/map/map_scene.h"
#include "panelhost/map/map_view.h"

namespace moving_map {

// The part of the map where the point counts as shown: inside its edges by a few pixels and
// below the title band.
Box SteerArea(const MapView& view, const MapScene& scene);

// The line, drawn under the waypoints.
void DrawSteerLine(cairo_t* cr, const MapView& view, const Projection& projection,
                   const MapScene& scene);

// The diamond and its label, when the point lies in SteerArea. Drawn over the overlays, which
// must not hide it; its label keeps clear of them where it can.
void DrawSteerMarker(cairo_t* cr, const MapView& view, const Projection& projection,
                     const MapScene& scene, const MapFonts& fonts,
                     const std::vector<Box>& overlays);

// The arrow at the edge, over the overlays, when the point lies outside SteerArea.
void DrawSteerEdgeArrow(cairo_t* cr, const MapView& view, const Projection& projection,
                        const MapScene& scene, const MapFonts& fonts);

}  // namespace moving_map
