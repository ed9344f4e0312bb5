// One frame of the window drawn into a Cairo image: the face as the host draws it, scaled by
// whole pixels, the moving map, the status strip and, when asked, the key list over it all;
// whole, or only the parts that changed since the frame before.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "panelhost/commands/window/map_area.h"
#include "panelhost/commands/window/unit_session.h"
#include "panelhost/commands/window/window_layout.h"
#include "panelhost/drawing/picture.h"
#include "panelhost/map/map_fonts.h"

namespace window {

struct FrameContent {
    const Picture* face;
    MapInputs map;
    std::string status;            // first line of the strip
    std::string message;           // second line
    double message_opacity = 1;    // 0: gone, 1: full strength
    bool help = false;
};

// The status line: simulated time, rate, TAS, GS, wind, autopilot heading and HOLD, from the
// aircraft's state as the frame took it once.
std::string StatusLine(const UnitSession& session, const flight::AircraftState& aircraft);

// `surface` is a CAIRO_FORMAT_RGB24 image of the layout's size. The strip and the key list
// are written with the map's fonts. The map is drawn again when MapArea::Update finds it due.
void DrawFrame(cairo_surface_t* surface, const WindowLayout& layout, const FrameContent& content,
               const moving_map::MapFonts& fonts, MapArea& map, MapSettings& map_settings,
               double now_s);

// The parts of a frame to draw again over the frame before it.
struct FrameParts {
    bool whole = false;             // everything, as DrawFrame
    std::vector<PixelBox> face;     // boxes of the face's own pixels (picture_changes.h)
    bool map = false;               // the map's picture as MapArea last drew it
    bool strip = false;
};

// Draws the parts named over the frame before, each part's pixels the ones DrawFrame draws
// there; the face and the map not while the key list covers them. Returns the boxes of the
// surface drawn, within it.
std::vector<PixelBox> DrawFrameParts(cairo_surface_t* surface, const WindowLayout& layout,
                                     const FrameContent& content,
                                     const moving_map::MapFonts& fonts, const MapArea& map,
                                     const FrameParts& parts);

}  // namespace window
