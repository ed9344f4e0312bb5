// Draws a moving map with Cairo: the graticule, the route's legs as geodesics, the waypoints
// numbered from 1 with the TO waypoint marked, the track flown, the aircraft turned to its
// heading, where HOLD steers, a scale bar, a north arrow in track up and the scene's title, on a
// dark background.
#pragma once

#include <cairo.h>

#include <filesystem>

#include "panelhost/map/map_fonts.h"
#include "panelhost/map/map_scene.h"
#include "panelhost/map/map_view.h"

namespace moving_map {

// Draws into the rectangle (0, 0)-(view.width, view.height) of the context's user space and
// leaves the context's state as it was. Throws MapError when Cairo reports a failure.
void DrawMap(cairo_t* cr, const MapFonts& fonts, const MapScene& scene, const MapView& view);

// Draws the map into a view.width x view.height picture and writes it as a PNG file. Throws
// MapError naming the file when it cannot be written or a font is missing.
void WriteMapPng(const MapScene& scene, const MapView& view, const std::filesystem::path& file);

}  // namespace moving_map
