// The layers of the map under its overlays, drawn in this order: the graticule, the route's
// legs, the track flown, the waypoint markers and the aircraft.
#pragma once

#include <cairo.h>

#include "panelhost/map/map_fonts.h"
#include "panelhost/map/map_scene.h"
#include "panelhost/map/map_view.h"

namespace moving_map {

// Parallels and meridians at a round step that gives a few lines across the map, labelled
// where they enter it below `top` (the title band's height).
void DrawGraticule(cairo_t* cr, const MapView& view, const Projection& projection,
                   const MapFonts& fonts, double top);

// The legs as geodesics, the leg into the TO waypoint in the active colour.
void DrawLegs(cairo_t* cr, const MapView& view, const Projection& projection,
              const MapScene& scene);

void DrawTrack(cairo_t* cr, const MapView& view, const Projection& projection,
               const MapScene& scene);

// A ring for each waypoint with its number; the TO waypoint as a filled disc in a wider ring.
void DrawWaypoints(cairo_t* cr, const MapView& view, const Projection& projection,
                   const MapScene& scene, const MapFonts& fonts);

// An aircraft symbol centred on its position, the nose along its heading.
void DrawAircraft(cairo_t* cr, const MapView& view, const Projection& projection,
                  const MapScene& scene);

}  // namespace moving_map
