// Draws legends with a TrueType font through FreeType.
#include "text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

// Library owns the FreeType library and face and frees the face before the library. Both start
// null, so if the Font constructor throws midway, unwinding frees only what was created.
struct Font::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Library() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {

// One rendered glyph: its coverage bitmap and where its top-left pixel lands relative to the
// line's origin.
struct Glyph {
    int left = 0;
    // bitmap_top counts upward from the baseline, so `top` is its negation and is negative for ink
    // above the line.
    int top = 0;
    int width = 0;
    int rows = 0;
    std::vector<std::uint8_t> coverage;
};

// Check turns a nonzero FreeType error code into a runtime_error that names the failing step.
void Check(FT_Error error, const std::string& what) {
    if (error) throw std::runtime_error(what + " failed (FreeType error " + std::to_string(error) + ")");
}

}  // namespace

Font::Font(const std::filesystem::path& file) : library_(std::make_unique<Library>()) {
    Check(FT_Init_FreeType(&library_->library), "starting FreeType");
    Check(FT_New_Face(library_->library, file.string().c_str(), 0, &library_->face),
          "loading font " + file.string());
}

Font::~Font() = default;

void Font::DrawCentred(Canvas& canvas, std::string_view text, int pixel_size, double cx, double cy,
                       Rgb colour) const {
    FT_Face face = library_->face;
    // The size is set on every call because all calls share the one face.
    Check(FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixel_size)), "setting the font size");

    std::vector<Glyph> glyphs;
    int pen = 0;
    FT_UInt previous = 0;
    int min_x = INT_MAX, min_y = INT_MAX, max_x = INT_MIN, max_y = INT_MIN;
    for (char c : text) {
        // Each byte is looked up as an unsigned code point. A character missing from the font
        // gives glyph index 0.
        const FT_UInt index = FT_Get_Char_Index(face, static_cast<unsigned char>(c));
        if (previous && FT_HAS_KERNING(face)) {
            FT_Vector kern{};
            FT_Get_Kerning(face, previous, index, FT_KERNING_DEFAULT, &kern);
            // Kerning and advances are in 26.6 fixed point, so shifting right by 6 gives whole
            // pixels.
            pen += static_cast<int>(kern.x >> 6);
        }
        Check(FT_Load_Glyph(face, index, FT_LOAD_RENDER), std::string("rendering '") + c + "'");
        const FT_GlyphSlot slot = face->glyph;
        Glyph glyph{pen + slot->bitmap_left, -slot->bitmap_top, static_cast<int>(slot->bitmap.width),
                    static_cast<int>(slot->bitmap.rows), {}};
        for (int row = 0; row < glyph.rows; ++row) {
            // Rows are `pitch` bytes apart in the buffer. Only `width` bytes of each are copied,
            // which packs the coverage row by row.
            const unsigned char* line = slot->bitmap.buffer + row * slot->bitmap.pitch;
            glyph.coverage.insert(glyph.coverage.end(), line, line + glyph.width);
        }
        // Glyphs with no ink, such as a space, still move the pen but do not widen the inked box.
        if (glyph.width > 0 && glyph.rows > 0) {
            min_x = std::min(min_x, glyph.left);
            min_y = std::min(min_y, glyph.top);
            max_x = std::max(max_x, glyph.left + glyph.width);
            max_y = std::max(max_y, glyph.top + glyph.rows);
        }
        glyphs.push_back(std::move(glyph));
        pen += static_cast<int>(slot->advance.x >> 6);
        previous = index;
    }
    // If no glyph has ink, nothing is drawn.
    if (min_x > max_x) return;

    // For example, ink from min_x = 1 to max_x = 21 with cx = 50 gives lround(40) - 1 = 39. Glyph
    // offsets then place the ink at 40 to 60, centred on 50.
    const int origin_x = static_cast<int>(std::lround(cx - (max_x - min_x) / 2.0)) - min_x;
    const int origin_y = static_cast<int>(std::lround(cy - (max_y - min_y) / 2.0)) - min_y;
    for (const Glyph& glyph : glyphs)
        for (int row = 0; row < glyph.rows; ++row)
            for (int col = 0; col < glyph.width; ++col)
                canvas.Blend(origin_x + glyph.left + col, origin_y + glyph.top + row, colour,
                             glyph.coverage[static_cast<std::size_t>(row) * glyph.width + col]);
}
