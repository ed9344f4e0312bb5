// Display texts drawn with FreeType, in the fonts that stand for the module's Windows fonts.
#include "panelhost/drawing/text_renderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include "panelhost/drawing/code_page.h"
#include "panelhost/drawing/font_files.h"

namespace {

constexpr char32_t kDegreeSign = 0xB0;

struct FontChoice {
    std::string_view windows_name;
    bool seven_segment;
    std::array<std::string_view, 3> files;
};

// Looked up by exact name; any name not listed, including an empty one, gets the last entry. Each
// entry's files are tried in order, and empty paths are skipped.
constexpr std::array kFontChoices = {
    FontChoice{"Quartz", true,
               {font_files::kSevenSegment, font_files::kSevenSegmentModern, font_files::kMono}},
    FontChoice{"Arial", false, {font_files::kSans, font_files::kSansFallback, ""}},
};

const FontChoice& ChoiceFor(std::string_view windows_name) {
    for (const FontChoice& choice : kFontChoices) {
        if (choice.windows_name == windows_name) return choice;
    }
    return kFontChoices.back();
}

}  // namespace

struct TextRenderer::Library {
    FT_Library handle = nullptr;
    ~Library() { FT_Done_FreeType(handle); }
};

struct TextRenderer::Font {
    FT_Face face = nullptr;
    bool seven_segment = false;
    ~Font() { FT_Done_Face(face); }

    FT_UInt GlyphOf(char32_t code) const { return FT_Get_Char_Index(face, code); }

    // Horizontal advance in pixels at the current size.
    int Advance(char32_t code) const {
        // A seven-segment display gives a blank the width of a digit.
        if (seven_segment && code == U' ') code = U'8';
        const FT_UInt glyph = GlyphOf(code);
        // A missing degree sign gets half a digit's width, matching the ring DrawCentred draws in
        // its place.
        if (glyph == 0 && code == kDegreeSign) return Advance(U'8') / 2;
        // Loading overwrites the face's glyph slot, so this must not run between rendering a glyph
        // and reading its bitmap. A glyph that fails to load counts as zero width, and >> 6 turns
        // the 26.6 fixed-point advance into whole pixels.
        if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) != 0) return 0;
        return static_cast<int>(face->glyph->advance.x >> 6);
    }
};

TextRenderer::TextRenderer() : library_(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&library_->handle) != 0) throw FontError("FreeType would not start");
}

TextRenderer::~TextRenderer() {
    fonts_.clear();   // faces go before the library that made them
}

TextRenderer::Font& TextRenderer::FontNamed(std::string_view font_name) {
    // Faces are cached by the requested name, so each name loads its file once. A name whose files
    // all fail is not cached and is tried again on the next draw.
    if (auto found = fonts_.find(font_name); found != fonts_.end()) return *found->second;
    const FontChoice& choice = ChoiceFor(font_name);
    auto font = std::make_unique<Font>();
    font->seven_segment = choice.seven_segment;
    std::string tried;
    for (std::string_view file : choice.files) {
        if (file.empty()) continue;
        // A file that is missing or that FreeType refuses is added to the error message, and the
        // next one is tried.
        if (std::filesystem::exists(file) &&
            FT_New_Face(library_->handle, std::string(file).c_str(), 0, &font->face) == 0) {
            // A fallback that is not seven-segment is drawn as a plain font.
            font->seven_segment = choice.seven_segment && file.find("DSEG") != file.npos;
            break;
        }
        tried += (tried.empty() ? "" : ", ") + std::string(file);
    }
    if (font->face == nullptr) {
        throw FontError("no font file for \"" + std::string(font_name) + "\" (tried " + tried +
                        ")");
    }
    // The returned reference stays valid while the renderer lives, because the map holds each font
    // by pointer and fonts_ is only cleared on destruction.
    return *fonts_.emplace(std::string(font_name), std::move(font)).first->second;
}

void TextRenderer::DrawCentred(Picture& target, std::string_view text, const PixelBox& box,
                               std::string_view font_name, std::uint32_t max_length,
                               Rgba colour) {
    Font& font = FontNamed(font_name);
    FT_Face face = font.face;

    // Largest size at which the line fits three quarters of the box height and max_length
    // digit cells fit 85 % of its width.
    const int cells = static_cast<int>(std::max<std::uint32_t>(max_length, 1));
    // Starts at three quarters of the box height and shrinks one pixel at a time, never below 4. A
    // box 40 high and 100 wide with max_length 5 starts at 30 and stops at the first size where
    // five '8' advances fit in 85 pixels and the line fits in 30.
    int size = std::max(4, box.height * 3 / 4);
    for (; size > 4; --size) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
        const int line = static_cast<int>((face->size->metrics.ascender -
                                           face->size->metrics.descender) >> 6);
        if (cells * font.Advance(U'8') <= box.width * 85 / 100 && line <= box.height * 3 / 4) {
            break;
        }
    }
    // Needed because when the loop runs down to 4 it exits without setting that size, leaving 5 as
    // the last size set.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));

    std::vector<char32_t> codes;
    // Each byte is converted on its own, so the text is taken as code page 1252 with one character
    // per byte.
    for (char c : text) codes.push_back(CodePage1252ToUnicode(static_cast<unsigned char>(c)));
    int width = 0;
    for (char32_t code : codes) width += font.Advance(code);

    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    const int descender = static_cast<int>(face->size->metrics.descender >> 6);
    // Centred on the summed advances; a text wider than the box starts left of it and is clipped
    // only by the edges of the target picture.
    int pen_x = box.x + (box.width - width) / 2;
    // Centres the line vertically; descender is negative, so ascender - descender is the full line
    // height. With box y 0, height 40, ascender 20 and descender -6: (40 - 26) / 2 = 7, so the
    // baseline is at 27.
    const int baseline = box.y + (box.height - (ascender - descender)) / 2 + ascender;

    for (char32_t code : codes) {
        // The advance is taken before the render load below, since Advance loads into the same
        // glyph slot.
        const int advance = font.Advance(code);
        const FT_UInt glyph = font.GlyphOf(code);
        if (glyph == 0 && code == kDegreeSign) {
            // The font lacks the degree sign: a small ring high in the cell stands for it.
            const double radius = std::max(1.5, size * 0.12);
            const double centre_x = pen_x + advance / 2.0;
            // The ring is centred across the cell, with its top one pixel below the ascender line.
            const double centre_y = baseline - ascender + radius + 1.0;
            for (int y = static_cast<int>(centre_y - radius - 2); y <= centre_y + radius + 2; ++y) {
                for (int x = static_cast<int>(centre_x - radius - 2); x <= centre_x + radius + 2;
                     ++x) {
                    const double distance = std::hypot(x + 0.5 - centre_x, y + 0.5 - centre_y);
                    // Coverage falls linearly to zero one pixel either side of the radius, giving
                    // an anti-aliased ring about two pixels wide.
                    const double coverage = std::clamp(1.0 - std::abs(distance - radius), 0.0, 1.0);
                    BlendPixel(target, x, y, colour, static_cast<std::uint8_t>(coverage * 255));
                }
            }
        } else if (code != U' ' && FT_Load_Glyph(face, glyph, FT_LOAD_RENDER) == 0) {
            // Spaces are only advanced over, never rendered. Each bitmap byte, read with pitch as
            // the row stride, is blended as coverage at the glyph's bitmap_left and bitmap_top
            // offsets from the pen and baseline.
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            const int left = pen_x + face->glyph->bitmap_left;
            const int top = baseline - face->glyph->bitmap_top;
            for (unsigned row = 0; row < bitmap.rows; ++row) {
                for (unsigned column = 0; column < bitmap.width; ++column) {
                    const std::uint8_t coverage =
                        bitmap.buffer[static_cast<int>(row) * bitmap.pitch + column];
                    BlendPixel(target, left + static_cast<int>(column),
                               top + static_cast<int>(row), colour, coverage);
                }
            }
        }
        pen_x += advance;
    }
}
