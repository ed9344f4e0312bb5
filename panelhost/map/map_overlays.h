// What the map draws over its layers: the title band, the scale bar, the north arrow (when north
// is not up) and a legend of its colours.
#pragma once

#include <cairo.h>

#include "panelhost/map/map_fonts.h"
#include "panelhost/map/map_scene.h"
#include "panelhost/map/map_view.h"

namespace moving_map {

// The largest length of 1, 2 or 5 times a power of ten NM that is at most `at_most_nm`.
double RoundScaleNm(double at_most_nm);

void DrawTitleBand(cairo_t* cr, const MapView& view, const MapScene& scene,
                   const MapFonts& fonts);

// Bottom left: a bar of a round number of NM and the orientation ("north up", "track up 090°").
void DrawScaleBar(cairo_t* cr, const MapView& view, const MapFonts& fonts);

// Top right, under the title band: an arrow pointing to true north, in track up only.
void DrawNorthArrow(cairo_t* cr, const MapView& view, const MapScene& scene,
                    const MapFonts& fonts);

// Bottom right, on maps wide enough for it: the colours of the legs, of the leg to the TO
// waypoint and of the track, those the scene has.
void DrawLegend(cairo_t* cr, const MapView& view, const MapScene& scene, const MapFonts& fonts);

}  // namespace moving_map
