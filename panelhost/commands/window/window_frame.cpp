// One frame of the window: the face scaled, the map, the status strip and the key overlay.
#include "panelhost/commands/window/window_frame.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "panelhost/commands/window/key_map.h"

namespace window {
namespace {

void DrawFace(cairo_surface_t* surface, const PixelBox& box, int scale, const Picture& face) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const Rgba& c = face.at(x, y);
            const std::uint32_t pixel = 0xFF000000u | (std::uint32_t{c.r} << 16) |
                                        (std::uint32_t{c.g} << 8) | std::uint32_t{c.b};
            for (int dy = 0; dy < scale; ++dy) {
                auto* row = reinterpret_cast<std::uint32_t*>(
                    data + static_cast<std::ptrdiff_t>(box.y + y * scale + dy) * stride);
                for (int dx = 0; dx < scale; ++dx) row[box.x + x * scale + dx] = pixel;
            }
        }
    }
    cairo_surface_mark_dirty(surface);
}

void DrawStrip(cairo_t* cr, const PixelBox& box, int scale, const FrameContent& content) {
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_set_source_rgb(cr, 0.13, 0.13, 0.13);
    cairo_fill(cr);
    cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12.0 * scale);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
    cairo_move_to(cr, box.x + 6 * scale, box.y + 15 * scale);
    cairo_show_text(cr, content.status.c_str());
    cairo_set_source_rgb(cr, 1.0, 0.75, 0.3);
    cairo_move_to(cr, box.x + 6 * scale, box.y + 31 * scale);
    cairo_show_text(cr, content.message.c_str());
}

void DrawHelp(cairo_t* cr, const WindowLayout& layout) {
    const double s = layout.scale;
    cairo_rectangle(cr, 0, 0, layout.width, layout.strip.y);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.82);
    cairo_fill(cr);
    cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    const double size = 8.6 * s;
    cairo_set_font_size(cr, size);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // Two columns; the face's controls on the left, the window's own keys on the right.
    double y[2] = {12 * s, 12 * s};
    for (const KeyBinding& binding : KeyBindings()) {
        const int column = binding.action == WindowAction::kControl ? 0 : 1;
        const double x = column == 0 ? 8 * s : layout.width / 2.0 + 4 * s;
        cairo_move_to(cr, x, y[column]);
        char line[120];
        std::snprintf(line, sizeof line, "%-14s %s", binding.label, binding.meaning);
        cairo_show_text(cr, line);
        y[column] += size * 1.25;
    }
    cairo_move_to(cr, layout.width / 2.0 + 4 * s, y[1] + size);
    cairo_show_text(cr, "Mouse: click the face; drop a .PLN here");
}

}  // namespace

std::string StatusLine(const UnitSession& session) {
    const long seconds = std::lround(session.simulated_seconds());
    const flight::AircraftState aircraft = session.aircraft().State();
    char bug[8] = "---";
    if (session.heading_bug()) std::snprintf(bug, sizeof bug, "%03d", *session.heading_bug());
    char line[200];
    std::snprintf(line, sizeof line,
                  "%02ld:%02ld:%02ld %3dx%s  TAS %.0f  GS %.0f  wind %03.0f/%.0f  AP HDG %s  %s",
                  seconds / 3600, seconds / 60 % 60, seconds % 60, session.rate(),
                  session.paused() ? " paused" : "", aircraft.tas_kt, aircraft.ground_speed_kt,
                  aircraft.wind_from_deg, aircraft.wind_kt, bug,
                  session.hold_steers() ? "HOLD steers" : "HOLD off");
    return line;
}

void DrawFrame(cairo_surface_t* surface, const WindowLayout& layout, const FrameContent& content,
               MapArea& map, MapSettings& map_settings, double now_s) {
    DrawFace(surface, layout.face, layout.scale, *content.face);
    cairo_t* cr = cairo_create(surface);
    map.Draw(cr, content.map, map_settings, layout.map, now_s);
    DrawStrip(cr, layout.strip, layout.scale, content);
    if (content.help) DrawHelp(cr, layout);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
}

}  // namespace window
