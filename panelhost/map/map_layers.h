// The layers of the map under its overlays, drawn in this order over the graticule: the
// route's legs, the track flown, the waypoint markers and the aircraft.
#pragma once

#include <cairo.h>

#include "panelhost/map/map_fonts.h"
#include "panelhost/map/map_scene.h"
#include "panelhost/map/map_view.h"

namespace moving_map {

// The legs as geodesics, the leg into the TO waypoint (ActiveLegStart) in the active colour.
void DrawLegs(cairo_t* cr, const MapView& view, const Projection& projection,
              const MapScene& scene);

void DrawTrack(cairo_t* cr, const MapView& view, const Projection& projection,
               const MapScene& scene);

// A ring for each place of waypoints with their numbers ("3,7" for two at one place); the TO
// waypoint's as a filled disc in a wider ring.
void DrawWaypoints(cairo_t* cr, const MapView& view, const Projection& projection,
                   const MapScene& scene, const MapFonts& fonts);

// An aircraft symbol centred on its position, the nose along its heading.
void DrawAircraft(cairo_t* cr, const MapView& view, const Projection& projection,
                  const MapScene& scene);

}  // namespace moving_map
