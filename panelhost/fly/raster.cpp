/*
 * Implements the drawing surface for the route map and the text drawn on it. Raster draws
 * anti-aliased shapes by visiting pixels around each shape. For each pixel it computes a coverage
 * from the distance between the pixel centre and the shape, then mixes the colour in through
 * Blend. Font owns a FreeType library and face through Impl, created in the constructor and
 * released in the destructor. TextWidth and Draw both decode UTF-8 into code points and move a pen
 * by each glyph's advance in 26.6 fixed point.
 */
#include "panelhost/fly/raster.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <vector>

#include "panelhost/fly/fly_error.h"
#include "panelhost/png_writer.h"

namespace fly {

// Zero or negative coverage draws nothing and anything above 1 is clamped, so callers can pass raw
// distance values. A coverage of 0.5 blends at alpha 128, since lround rounds 127.5 up.
void Raster::Blend(int x, int y, Rgba colour, double coverage) {
    if (coverage <= 0) return;
    BlendPixel(picture_, x, y, colour,
               static_cast<std::uint8_t>(std::lround(std::min(coverage, 1.0) * 255)));
}

// Coverage is half the thickness plus half a pixel, minus the distance from the pixel centre to
// the nearest point of the segment; this gives a one-pixel soft edge. For thickness 4, a centre 2
// px away gets 0.5 and one 2.5 px away gets nothing. Clamping t rounds the ends, and a zero-length
// segment draws a dot at (x0, y0).
void Raster::Line(double x0, double y0, double x1, double y1, double thickness, Rgba colour) {
    const double half = thickness / 2;
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double length2 = dx * dx + dy * dy;
    // The box is the segment's bounds widened by half the thickness plus one pixel, then clipped
    // to the picture.
    const int left = static_cast<int>(std::floor(std::min(x0, x1) - half - 1));
    const int right = static_cast<int>(std::ceil(std::max(x0, x1) + half + 1));
    const int top = static_cast<int>(std::floor(std::min(y0, y1) - half - 1));
    const int bottom = static_cast<int>(std::ceil(std::max(y0, y1) + half + 1));
    for (int y = std::max(top, 0); y <= std::min(bottom, height() - 1); ++y) {
        for (int x = std::max(left, 0); x <= std::min(right, width() - 1); ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            const double t =
                length2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / length2, 0.0, 1.0)
                            : 0.0;
            const double distance = std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
            const double coverage = half + 0.5 - distance;
            if (coverage > 0) Blend(x, y, colour, coverage);
        }
    }
}

// Uses the same rule as Line. A pixel centre at distance d gets radius + 0.5 - d, so with radius 6
// a centre 6 px away gets 0.5.
void Raster::Disc(double cx, double cy, double radius, Rgba colour) {
    for (int y = static_cast<int>(cy - radius - 1); y <= static_cast<int>(cy + radius + 1); ++y) {
        for (int x = static_cast<int>(cx - radius - 1); x <= static_cast<int>(cx + radius + 1);
             ++x) {
            Blend(x, y, colour, radius + 0.5 - std::hypot(x + 0.5 - cx, y + 0.5 - cy));
        }
    }
}

void Raster::Rect(int x0, int y0, int x1, int y1, Rgba colour) {
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) Blend(x, y, colour, 1);
    }
}

void Raster::WritePng(const std::filesystem::path& file) const { ::WritePng(picture_, file); }

namespace {

// The code points of a UTF-8 text; a byte that starts no valid sequence stands for itself.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length. Masking with 0x3F shifted right by length-1
        // keeps its payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. For example,
        // 0xC2 0xB0 gives (0x02 << 6) | 0x30 = 0xB0, the degree sign. A stray continuation byte
        // counts as length 1.
        const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        char32_t point = length == 1 ? byte : byte & (0x3F >> (length - 1));
        bool valid = i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            point = (point << 6) | (next & 0x3F);
        }
        // If a sequence is cut off or broken, the lead byte is emitted as itself and only that
        // byte is skipped, so the next bytes are decoded afresh.
        points.push_back(valid ? point : byte);
        i += valid ? length : 1;
    }
    return points;
}

}  // namespace

struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

// When the face fails to load, the library is released before throwing, because the destructor
// does not run for a constructor that throws.
Font::Font(const std::filesystem::path& file, int pixel_size) : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library) != 0) throw FlyError("FreeType cannot start");
    if (FT_New_Face(impl_->library, file.c_str(), 0, &impl_->face) != 0) {
        FT_Done_FreeType(impl_->library);
        throw FlyError(file.string() + ": cannot load the font (package fonts-liberation)");
    }
    FT_Set_Pixel_Sizes(impl_->face, 0, static_cast<FT_UInt>(pixel_size));
}

Font::~Font() {
    FT_Done_Face(impl_->face);
    FT_Done_FreeType(impl_->library);
}

int Font::TextWidth(const std::string& text) const {
    long advance = 0;
    for (char32_t c : CodePoints(text)) {
        if (FT_Load_Char(impl_->face, c, FT_LOAD_DEFAULT) == 0) {
            advance += impl_->face->glyph->advance.x;
        }
    }
    // Advances are summed in 26.6 fixed point and the fraction is dropped once at the end, so
    // rounding does not build up glyph by glyph. A character the face cannot load adds nothing.
    return static_cast<int>(advance >> 6);
}

void Font::Draw(Raster& raster, double x, int baseline, const std::string& text, Rgba colour,
                Align align) const {
    // Centred or right-aligned text is shifted by its measured width before drawing. Each glyph's
    // bitmap is then placed at the pen's whole pixel plus its left bearing, with its top bearing
    // measured above the baseline.
    if (align == Align::kCentre) x -= TextWidth(text) / 2.0;
    if (align == Align::kRight) x -= TextWidth(text);
    long pen = std::lround(x * 64);
    for (char32_t c : CodePoints(text)) {
        if (FT_Load_Char(impl_->face, c, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot glyph = impl_->face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        const int left = static_cast<int>(pen >> 6) + glyph->bitmap_left;
        const int top = baseline - glyph->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned col = 0; col < bitmap.width; ++col) {
                // Each bitmap byte is a grey level from 0 to 255, used as the blend coverage; rows
                // are pitch bytes apart.
                const unsigned char value = bitmap.buffer[row * bitmap.pitch + col];
                raster.Blend(left + static_cast<int>(col), top + static_cast<int>(row), colour,
                             value / 255.0);
            }
        }
        pen += glyph->advance.x;
    }
}

std::filesystem::path LabelFontPath() {
    return "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
}

}  // namespace fly
