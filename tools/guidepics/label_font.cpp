// The labels' font: FreeType with Liberation Sans, or DejaVu Sans where that is missing.
#include "tools/guidepics/label_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <string>

namespace {

// Tried in this order, and the first file FreeType opens is used, so Liberation Sans wins when
// both are installed.
constexpr std::array<const char*, 2> kFontFiles = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

}  // namespace

// Releases the face before the library that owns it. Because face_ is built before the constructor
// body runs, a throw from the constructor still frees whatever FreeType handles were already
// opened.
struct LabelFont::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Face() {
        if (face != nullptr) FT_Done_Face(face);
        if (library != nullptr) FT_Done_FreeType(library);
    }
};

LabelFont::LabelFont(int pixel_size) : face_(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&face_->library) != 0) throw LabelFontError("FreeType would not start");
    std::string tried;
    for (const char* file : kFontFiles) {
        if (FT_New_Face(face_->library, file, 0, &face_->face) == 0) break;
        // Resetting to null keeps the check below, and the destructor, keyed only on whether a
        // face actually opened.
        face_->face = nullptr;
        // Builds the list for the error message: the first file alone, then ", " before each later
        // one.
        tried += tried.empty() ? file : std::string(", ") + file;
    }
    if (face_->face == nullptr) throw LabelFontError("no label font (tried " + tried + ")");
    // A width of 0 tells FreeType to use the given height for both dimensions.
    FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixel_size));
}

LabelFont::~LabelFont() = default;

int LabelFont::Width(std::string_view text) const {
    int width = 0;
    for (const char c : text) {
        // A character whose glyph fails to load adds nothing, as Draw also skips such glyphs. The
        // advance is 26.6 fixed point, so a shift by 6 keeps whole pixels only: 640 becomes 10.
        if (FT_Load_Char(face_->face, static_cast<unsigned char>(c), FT_LOAD_DEFAULT) != 0) continue;
        width += static_cast<int>(face_->face->glyph->advance.x >> 6);
    }
    return width;
}

int LabelFont::Ascent() const {
    return static_cast<int>(face_->face->size->metrics.ascender >> 6);
}

int LabelFont::Descent() const {
    // FreeType's descender is negative, below the baseline, so it is negated to a positive pixel
    // count. For example, -260 >> 6 is -5, giving 5.
    return static_cast<int>(-(face_->face->size->metrics.descender >> 6));
}

void LabelFont::Draw(Picture& target, int x, int baseline, std::string_view text,
                     Rgba colour) const {
    FT_Face face = face_->face;
    for (const char c : text) {
        if (FT_Load_Char(face, static_cast<unsigned char>(c), FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot glyph = face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned column = 0; column < bitmap.width; ++column) {
                // pitch is the byte stride of one bitmap row. The coverage byte, 0 to 255, is the
                // blend weight for the colour.
                const std::uint8_t coverage =
                    bitmap.buffer[static_cast<int>(row) * bitmap.pitch + static_cast<int>(column)];
                // bitmap_left is the bitmap's offset from the pen, and bitmap_top is its height
                // above the baseline, so bitmap row 0 lands at baseline - bitmap_top.
                BlendPixel(target, x + glyph->bitmap_left + static_cast<int>(column),
                           baseline - glyph->bitmap_top + static_cast<int>(row), colour, coverage);
            }
        }
        // The pen moves by whole pixels, truncated the same way as in Width, so a drawn label
        // spans exactly Width(text) pixels.
        x += static_cast<int>(glyph->advance.x >> 6);
    }
}
