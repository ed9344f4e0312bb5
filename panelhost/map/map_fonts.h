// The map's fonts as Cairo font faces: the host's Liberation Sans, regular and bold, loaded with
// FreeType from their files.
#pragma once

#include <cairo.h>

namespace moving_map {

class MapFonts {
public:
    MapFonts();   // throws MapError naming a font file that cannot be loaded
    ~MapFonts();
    MapFonts(const MapFonts&) = delete;
    MapFonts& operator=(const MapFonts&) = delete;

    cairo_font_face_t* regular() const { return regular_; }
    cairo_font_face_t* bold() const { return bold_; }

private:
    cairo_font_face_t* regular_ = nullptr;
    cairo_font_face_t* bold_ = nullptr;
};

}  // namespace moving_map
