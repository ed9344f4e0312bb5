// What the map draws over its layers: the title band, the scale bar, the north arrow (when north
// is not up) and a legend of its colours; and the boxes they cover, which what lies under them
// keeps clear of.
#pragma once

#include <cairo.h>

#include <vector>

#include "panelhost/map/map_fonts.h"
#include "panelhost/map/map_layout.h"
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
// waypoint, of the track and of the line to where HOLD steers, those the scene has; none when it
// has none of them.
void DrawLegend(cairo_t* cr, const MapView& view, const MapScene& scene, const MapFonts& fonts);

// The boxes the scale bar, the north arrow and the legend cover on this map, those it has.
std::vector<Box> OverlayBoxes(cairo_t* cr, const MapView& view, const MapScene& scene,
                              const MapFonts& fonts);

}  // namespace moving_map
