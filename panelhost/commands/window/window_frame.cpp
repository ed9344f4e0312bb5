// One frame of the window: the face scaled, the map, the status strip and the key overlay.
#include "panelhost/commands/window/window_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "panelhost/commands/window/key_map.h"

namespace window {
namespace {

struct Grey {
    double level;
};
constexpr Grey kStripBackground{0.13};
constexpr Grey kBlankBackground{0.08};   // under the face, when the window is taller than it
constexpr Grey kHelpBackground{0.0};

void SetGrey(cairo_t* cr, Grey grey) { cairo_set_source_rgb(cr, grey.level, grey.level, grey.level); }

void FillBox(cairo_t* cr, const PixelBox& box, Grey grey) {
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    SetGrey(cr, grey);
    cairo_fill(cr);
}

// The pixels of a box of the face, each a square of `scale` window pixels; what falls outside
// the surface (a window smaller than the face) is left out. Returns the window's box drawn.
PixelBox DrawFace(cairo_surface_t* surface, const PixelBox& face_box, int scale,
                  const Picture& face, const PixelBox& part) {
    // The pixels are written straight into the image's memory, so any drawing Cairo still holds
    // back is flushed into that memory first; otherwise it could land over these pixels
    // afterwards.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int left = face_box.x + part.x * scale;
    const int top = face_box.y + part.y * scale;
    // Right and bottom are cut to the surface, so a window smaller than the scaled face stops the
    // loops at its edge instead of writing past a row or past the buffer.
    const int right = std::min(face_box.x + (part.x + part.width) * scale,
                               cairo_image_surface_get_width(surface));
    const int bottom = std::min(face_box.y + (part.y + part.height) * scale,
                                cairo_image_surface_get_height(surface));
    for (int wy = top; wy < bottom; ++wy) {
        // Rows are `stride` bytes apart, which can be more than four bytes times the width, so
        // each row's start is found from the stride.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(wy) * stride);
        // Integer division maps a window row back to its face row: at scale 3 with the face at y
        // 0, window rows 6, 7 and 8 all read face row 2.
        const int y = (wy - face_box.y) / scale;
        for (int wx = left; wx < right; ++wx) {
            const Rgba& c = face.at((wx - face_box.x) / scale, y);
            // For CAIRO_FORMAT_RGB24 each pixel is one 32-bit word with red in bits 16 to 23,
            // green in 8 to 15 and blue in 0 to 7; the top byte is unused and is filled with ones
            // here.
            row[wx] = 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) |
                      std::uint32_t{c.b};
        }
    }
    // Cairo is told which bytes changed behind its back, so later Cairo drawing and reads of this
    // region see the new pixels.
    cairo_surface_mark_dirty_rectangle(surface, left, top, std::max(0, right - left),
                                       std::max(0, bottom - top));
    // Width and height are clamped at zero, so a part lying wholly past the surface's right or
    // bottom edge comes back empty.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// A box cut to the surface; empty when none of it is on the surface.
PixelBox OnSurface(const PixelBox& box, const WindowLayout& layout) {
    // Each edge is cut separately: a box at x -5, 20 wide, in a window 100 wide becomes x 0, 15
    // wide; a box wholly off the surface gets width or height 0.
    const int left = std::max(box.x, 0);
    const int top = std::max(box.y, 0);
    const int right = std::min(box.x + box.width, layout.width);
    const int bottom = std::min(box.y + box.height, layout.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void SetFont(cairo_t* cr, cairo_font_face_t* face, double size) {
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
}

double TextWidth(cairo_t* cr, const char* text) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    // The advance is how far the pen moves past the text, not the ink's extent, so a label's
    // trailing spacing counts toward where the next text starts.
    return extents.x_advance;
}

void DrawStrip(cairo_t* cr, const PixelBox& box, int scale, const FrameContent& content,
               const moving_map::MapFonts& fonts) {
    FillBox(cr, box, kStripBackground);
    // Font size and offsets are given in face pixels and multiplied by the scale, so the strip
    // grows with the face.
    SetFont(cr, fonts.regular(), 13.0 * scale);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
    // Baselines sit 15 and 31 face pixels down in a strip 36 face pixels tall, one line each for
    // the status and the message.
    cairo_move_to(cr, box.x + 6 * scale, box.y + 15 * scale);
    cairo_show_text(cr, content.status.c_str());
    // A message faded to zero or below is not drawn at all, leaving only the status line on the
    // strip's ground.
    if (content.message_opacity <= 0) return;
    // Amber, faded toward the strip's grey.
    const double a = content.message_opacity;
    const double bg = kStripBackground.level;
    // Each channel is a straight blend from the strip's grey (a = 0) to amber 1, 0.75, 0.3 (a =
    // 1); at a = 0.5 red is 0.13 + 0.87 × 0.5 = 0.565.
    cairo_set_source_rgb(cr, bg + (1.0 - bg) * a, bg + (0.75 - bg) * a, bg + (0.3 - bg) * a);
    cairo_move_to(cr, box.x + 6 * scale, box.y + 31 * scale);
    cairo_show_text(cr, content.message.c_str());
}

// One column of the key list: each key's label, then its meaning, all meanings starting at the
// same x, past the widest label. Returns the column's width.
double DrawKeyColumn(cairo_t* cr, const moving_map::MapFonts& fonts,
                     const std::vector<const KeyBinding*>& bindings, double x, double top,
                     double size) {
    SetFont(cr, fonts.bold(), size);
    // A first pass measures the widest label in bold, so every meaning can start at the same x.
    double labels = 0;
    for (const KeyBinding* binding : bindings) labels = std::max(labels, TextWidth(cr, binding->label));
    const double meaning_x = x + labels + 1.5 * size;
    double widest = 0;
    double y = top;
    for (const KeyBinding* binding : bindings) {
        // The font is set again on each row because the row before ended by switching to the
        // regular face for its meaning.
        SetFont(cr, fonts.bold(), size);
        cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
        cairo_move_to(cr, x, y);
        cairo_show_text(cr, binding->label);
        SetFont(cr, fonts.regular(), size);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, meaning_x, y);
        cairo_show_text(cr, binding->meaning);
        // The width is measured from the column's own x, so the caller can add it to x to place
        // the next column.
        widest = std::max(widest, meaning_x + TextWidth(cr, binding->meaning) - x);
        // Rows are 1.3 times the font size apart.
        y += size * 1.3;
    }
    return widest;
}

// The key list on an opaque ground over everything above the strip: the face's controls in the
// first column, the window's own keys in the second.
void DrawHelp(cairo_t* cr, const WindowLayout& layout, const moving_map::MapFonts& fonts) {
    const double s = layout.scale;
    // Only the area above the strip is covered, so the status strip stays visible under the key
    // list.
    FillBox(cr, {0, 0, layout.width, layout.strip.y}, kHelpBackground);
    std::vector<const KeyBinding*> columns[2];
    for (const KeyBinding& binding : KeyBindings()) {
        // Bindings that press a face control go in the first column and every other window action
        // in the second, each column in the table's order.
        columns[binding.action == WindowAction::kControl ? 0 : 1].push_back(&binding);
    }
    const double size = 9 * s;
    const double top = 14 * s;
    const double left = 8 * s;
    // The second column starts after the first column's measured width plus a gap of three font
    // sizes.
    const double second = left + DrawKeyColumn(cr, fonts, columns[0], left, top, size) + 3 * size;
    DrawKeyColumn(cr, fonts, columns[1], second, top, size);
    SetFont(cr, fonts.regular(), size);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // The mouse line sits one empty row below the second column's last row: with 5 keys, size 9
    // and top 14 it falls at 14 + 6 × 11.7 = 84.2.
    cairo_move_to(cr, second, top + (static_cast<double>(columns[1].size()) + 1) * size * 1.3);
    cairo_show_text(cr, "Mouse: click the face; drop a .PLN here");
}

}  // namespace

std::string StatusLine(const UnitSession& session, const flight::AircraftState& aircraft) {
    // Simulated time is rounded to whole seconds before it is split; 3725.4 s shows as 01:02:05.
    const long seconds = std::lround(session.simulated_seconds());
    char line[200];
    // The rate prints as e.g. "4x" or "4x paused"; snprintf cuts a longer result to fit the
    // 200-byte buffer with its terminator.
    std::snprintf(line, sizeof line,
                  "%02ld:%02ld:%02ld   %dx%s   TAS %.0f   GS %.0f   wind %03.0f/%.0f   "
                  "AP HDG %03d   %s",
                  seconds / 3600, seconds / 60 % 60, seconds % 60, session.rate(),
                  session.paused() ? " paused" : "", aircraft.tas_kt, aircraft.ground_speed_kt,
                  aircraft.wind_from_deg, aircraft.wind_kt, session.autopilot_heading(aircraft),
                  session.hold_steers() ? "HOLD steers" : "HOLD off");
    return line;
}

void DrawFrame(cairo_surface_t* surface, const WindowLayout& layout, const FrameContent& content,
               const moving_map::MapFonts& fonts, MapArea& map, MapSettings& map_settings,
               double now_s) {
    // The map is brought up to date before painting, so the whole frame shows its latest picture.
    map.Update(content.map, map_settings, layout.map, layout.scale, now_s);
    FrameParts whole;
    whole.whole = true;
    DrawFrameParts(surface, layout, content, fonts, map, whole);
}

std::vector<PixelBox> DrawFrameParts(cairo_surface_t* surface, const WindowLayout& layout,
                                     const FrameContent& content,
                                     const moving_map::MapFonts& fonts, const MapArea& map,
                                     const FrameParts& parts) {
    std::vector<PixelBox> drawn;
    // Each box reported is first cut to the surface; boxes left empty are dropped.
    const auto keep = [&](const PixelBox& box) {
        const PixelBox cut = OnSurface(box, layout);
        if (cut.width > 0 && cut.height > 0) drawn.push_back(cut);
    };
    // The key list is drawn only on whole frames; on partial frames the face and map under it are
    // skipped so they do not paint over it, while the strip lies below it and is still redrawn.
    const bool under_help = content.help && !parts.whole;
    if (parts.whole) {
        // The whole face is drawn; its box is not kept because a whole frame reports the entire
        // window at the end.
        DrawFace(surface, layout.face, layout.scale, *content.face,
                 {0, 0, content.face->width(), content.face->height()});
    } else if (!under_help) {
        for (const PixelBox& box : parts.face) {
            keep(DrawFace(surface, layout.face, layout.scale, *content.face, box));
        }
    }
    cairo_t* cr = cairo_create(surface);
    if (parts.whole) {
        // The blank band under the face reaches down to the strip; it has height zero when the
        // strip starts right at the face's bottom.
        const int face_bottom = layout.face.y + layout.face.height;
        FillBox(cr, {0, face_bottom, layout.face.width, layout.strip.y - face_bottom},
                kBlankBackground);
    }
    if (parts.whole || (parts.map && !under_help)) {
        map.Paint(cr, layout.map);
        keep(layout.map);
    }
    if (parts.whole || parts.strip) {
        DrawStrip(cr, layout.strip, layout.scale, content, fonts);
        keep(layout.strip);
    }
    // The key list is painted last so it lies over the face, the blank band and the map.
    if (parts.whole && content.help) DrawHelp(cr, layout, fonts);
    cairo_destroy(cr);
    // Cairo's drawing is flushed into the image before the caller reads its pixels.
    cairo_surface_flush(surface);
    if (parts.whole) {
        // A whole frame reports the entire window as one box, in place of the map and strip boxes
        // kept above.
        drawn.clear();
        keep({0, 0, layout.width, layout.height});
    }
    return drawn;
}

}  // namespace window
