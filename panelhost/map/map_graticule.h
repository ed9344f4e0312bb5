// The graticule: parallels and meridians at a round step that gives a few lines across the map,
// each named by a label beside where it comes onto the map, clear of the overlays.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "panelhost/map/map_fonts.h"
#include "panelhost/map/map_layout.h"
#include "panelhost/map/map_view.h"

namespace moving_map {

struct GridLine {
    std::vector<PixelPoint> points;
    std::string label;               // "46°N", "122°W", code page 1252
};

// The parallels, then the meridians, of the map.
std::vector<GridLine> GraticuleLines(const MapView& view, const Projection& projection);

struct GridLabel {
    std::string text;
    Box box;                         // the text, its baseline 4 pixels above the bottom
};

// The labels of the lines that find room below `top` (PlaceLineLabel), in the lines' order,
// clear of `overlays` and of the labels placed before them.
std::vector<GridLabel> PlaceGridLabels(cairo_t* cr, const MapFonts& fonts, const MapView& view,
                                       double top, const std::vector<GridLine>& lines,
                                       const std::vector<Box>& overlays);

void DrawGraticule(cairo_t* cr, const MapView& view, const Projection& projection,
                   const MapFonts& fonts, double top, const std::vector<Box>& overlays);

}  // namespace moving_map
