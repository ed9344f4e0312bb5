// Pixels of drawn maps for the map's tests: a map drawn into a picture, or a PNG file read back,
// and the colour of a pixel compared with the map's palette.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "panelhost/map/draw_map.h"
#include "panelhost/map/map_style.h"

namespace map_pixels {

struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

inline Surface ReadPng(const std::filesystem::path& file) {
    Surface surface(cairo_image_surface_create_from_png(file.c_str()));
    EXPECT_EQ(cairo_surface_status(surface.get()), CAIRO_STATUS_SUCCESS) << file;
    return surface;
}

// The scene drawn by DrawMap into a picture of the view's size.
inline Surface DrawnMap(const moving_map::MapScene& scene, const moving_map::MapView& view) {
    const moving_map::MapFonts fonts;
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, view.width, view.height));
    cairo_t* cr = cairo_create(surface.get());
    moving_map::DrawMap(cr, fonts, scene, view);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    return surface;
}

inline bool OnPicture(cairo_surface_t* surface, int col, int row) {
    return col >= 0 && row >= 0 && col < cairo_image_surface_get_width(surface) &&
           row < cairo_image_surface_get_height(surface);
}

// The pixel's colour and, for a picture with alpha, its alpha (255 without).
inline std::uint32_t PixelWord(cairo_surface_t* surface, int col, int row) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::uint32_t word = 0;
    std::memcpy(&word, data + row * cairo_image_surface_get_stride(surface) + col * 4, 4);
    return word;
}

inline moving_map::Colour PixelAt(cairo_surface_t* surface, double x, double y) {
    const int col = static_cast<int>(std::floor(x)), row = static_cast<int>(std::floor(y));
    if (!OnPicture(surface, col, row)) {
        ADD_FAILURE() << "pixel " << col << "," << row << " is off the picture";
        return {};
    }
    const std::uint32_t word = PixelWord(surface, col, row);
    return {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
            static_cast<std::uint8_t>(word)};
}

inline int Difference(moving_map::Colour a, moving_map::Colour b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

inline std::string Text(moving_map::Colour c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// Pixels of the picture within `tolerance` of `colour` in the rectangle [left, right) x
// [top, bottom), clipped to the picture.
inline int CountColour(cairo_surface_t* surface, moving_map::Colour colour, int tolerance,
                       int left, int top, int right, int bottom) {
    int count = 0;
    for (int row = top; row < bottom; ++row) {
        for (int col = left; col < right; ++col) {
            if (OnPicture(surface, col, row) &&
                Difference(PixelAt(surface, col, row), colour) <= tolerance) {
                ++count;
            }
        }
    }
    return count;
}

}  // namespace map_pixels
