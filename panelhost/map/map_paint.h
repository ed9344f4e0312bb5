// Small drawing steps the map's layers share: colours, polylines that survive points projected
// far off the map, and text with a dark halo so that it stays legible over lines.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

#include "panelhost/map/map_style.h"
#include "panelhost/map/map_view.h"

namespace moving_map {

void SetColour(cairo_t* cr, Colour colour, double alpha = 1);

// Adds the polyline to the current path. A point far outside the map (as the far side of the
// earth is) breaks the line there rather than handing Cairo huge coordinates.
void AddPolyline(cairo_t* cr, const MapView& view, const std::vector<PixelPoint>& points);

// The text as valid UTF-8: valid sequences are kept, any other byte is read as code page 1252.
std::string ValidUtf8(std::string_view text);

struct TextStyle {
    cairo_font_face_t* face;
    double size;   // pixels
    Colour colour;
};

double TextWidth(cairo_t* cr, const TextStyle& style, std::string_view text);

// Draws the text with its baseline starting at (x, y), ringed with the background colour.
void ShowText(cairo_t* cr, const TextStyle& style, double x, double y, std::string_view text,
              bool halo = true);

struct TextPiece {
    std::string text;
    Colour colour;
};

// Draws the pieces one after the other as one text in one face and size, each in its colour,
// ringed with the background colour as ShowText rings a text.
void ShowTextPieces(cairo_t* cr, cairo_font_face_t* face, double size, double x, double y,
                    const std::vector<TextPiece>& pieces);

}  // namespace moving_map
