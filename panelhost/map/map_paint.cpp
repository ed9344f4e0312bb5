// Colours, clipped polylines and haloed text on Cairo.
#include "panelhost/map/map_paint.h"

#include <cmath>

#include "panelhost/drawing/code_page.h"

namespace moving_map {
namespace {

// How far outside the map (in map sizes) a point may lie and still be drawn to.
constexpr double kReach = 4;

// Example: on an 800 × 600 map, x must lie in (−3200, 4000) and y in (−2400, 3000). NaN and
// infinities fail the isfinite tests.
bool WithinReach(const MapView& view, PixelPoint p) {
    const double w = view.width, h = view.height;
    return std::isfinite(p.x) && std::isfinite(p.y) && p.x > -kReach * w &&
           p.x < (kReach + 1) * w && p.y > -kReach * h && p.y < (kReach + 1) * h;
}

// Length of the UTF-8 sequence at the start of `text`, or 0 when none starts there.
std::size_t SequenceLength(std::string_view text) {
    // `text` must not be empty; ValidUtf8 calls this only while text remains.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // Leads 0xC0 and 0xC1 are left out, since they could only begin overlong two-byte forms. That
    // is why the overlong test below needs no two-byte case.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    } else {
        return 0;
    }
    // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three and 0x07 for
    // four.
    char32_t code = lead & (0x7F >> length);
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Overlong forms, UTF-16 surrogates and values past 0x10FFFF are all treated as no sequence.
    return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

void SetFont(cairo_t* cr, const TextStyle& style) {
    cairo_set_font_face(cr, style.face);
    cairo_set_font_size(cr, style.size);
}

}  // namespace

void SetColour(cairo_t* cr, Colour colour, double alpha) {
    cairo_set_source_rgba(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, alpha);
}

// A point out of reach ends the current run. The next point in reach starts a new subpath with
// move_to, so no segment ever joins across the gap. A lone point in reach adds only a move_to and
// draws nothing.
void AddPolyline(cairo_t* cr, const MapView& view, const std::vector<PixelPoint>& points) {
    bool drawing = false;
    for (PixelPoint p : points) {
        if (!WithinReach(view, p)) {
            drawing = false;
            continue;
        }
        if (drawing) {
            cairo_line_to(cr, p.x, p.y);
        } else {
            cairo_move_to(cr, p.x, p.y);
            drawing = true;
        }
    }
}

// Bytes that start no valid sequence are converted one at a time. A lead byte followed by a
// non-continuation byte is converted alone, and the byte after it is read afresh.
std::string ValidUtf8(std::string_view text) {
    std::string valid;
    while (!text.empty()) {
        const std::size_t length = SequenceLength(text);
        if (length == 0) {
            valid += CodePage1252ToUtf8(text.substr(0, 1));
            text.remove_prefix(1);
        } else {
            valid += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return valid;
}

double TextWidth(cairo_t* cr, const TextStyle& style, std::string_view text) {
    SetFont(cr, style);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, ValidUtf8(text).c_str(), &extents);
    // The width is the pen's advance, including the spacing after the last glyph, not the ink's
    // extent.
    return extents.x_advance;
}

void ShowText(cairo_t* cr, const TextStyle& style, double x, double y, std::string_view text,
              bool halo) {
    if (halo) {
        ShowTextPieces(cr, style.face, style.size, x, y, {{std::string(text), style.colour}});
        return;
    }
    SetFont(cr, style);
    cairo_move_to(cr, x, y);
    SetColour(cr, style.colour);
    cairo_show_text(cr, ValidUtf8(text).c_str());
    // cairo_show_text leaves the current point at the end of the text; clearing the path keeps the
    // next path from starting with a line from there.
    cairo_new_path(cr);
}

void ShowTextPieces(cairo_t* cr, cairo_font_face_t* face, double size, double x, double y,
                    const std::vector<TextPiece>& pieces) {
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    // The ring first, under every piece, so that no piece's ring covers its neighbour.
    cairo_move_to(cr, x, y);
    // cairo_text_path advances the current point, so each piece's outline follows the previous
    // one. The 3.5 px ring is then stroked once under all of them before any fill.
    for (const TextPiece& piece : pieces) cairo_text_path(cr, ValidUtf8(piece.text).c_str());
    SetColour(cr, style::kBackground, 0.9);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, x, y);
    for (const TextPiece& piece : pieces) {
        SetColour(cr, piece.colour);
        cairo_show_text(cr, ValidUtf8(piece.text).c_str());
    }
    cairo_new_path(cr);
}

}  // namespace moving_map
