// Title band, scale bar, north arrow and legend on Cairo.
#include "panelhost/map/map_overlays.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "host/angles.h"
#include "panelhost/map/map_paint.h"
#include "panelhost/map/map_style.h"

namespace moving_map {
namespace {

constexpr double kPanelAlpha = 0.92;   // backdrop of the scale bar, the arrow and the legend
constexpr int kLegendMinWidth = 640;

void Backdrop(cairo_t* cr, double x, double y, double width, double height) {
    constexpr double r = 6;
    cairo_new_path(cr);
    cairo_arc(cr, x + width - r, y + r, r, -std::numbers::pi / 2, 0);
    cairo_arc(cr, x + width - r, y + height - r, r, 0, std::numbers::pi / 2);
    cairo_arc(cr, x + r, y + height - r, r, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(cr, x + r, y + r, r, std::numbers::pi, 1.5 * std::numbers::pi);
    cairo_close_path(cr);
    SetColour(cr, style::kBand, kPanelAlpha);
    cairo_fill(cr);
}

}  // namespace

double RoundScaleNm(double at_most_nm) {
    if (!(at_most_nm > 0)) return 0;
    const double power = std::pow(10.0, std::floor(std::log10(at_most_nm)));
    for (double figure : {5.0, 2.0, 1.0}) {
        // A hair of tolerance so that an exact round figure is taken as itself.
        if (figure * power <= at_most_nm * (1 + 1e-9)) return figure * power;
    }
    return power;
}

void DrawTitleBand(cairo_t* cr, const MapView& view, const MapScene& scene,
                   const MapFonts& fonts) {
    const int band = style::TitleBandHeight(scene);
    if (band == 0) return;
    cairo_rectangle(cr, 0, 0, view.width, band);
    SetColour(cr, style::kBand, style::kBandAlpha);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, band - 1, view.width, 1);
    SetColour(cr, style::kGraticule);
    cairo_fill(cr);
    ShowText(cr, {fonts.bold(), style::kTitleSize, style::kText}, 16, 29, scene.title, false);
    const TextStyle line{fonts.regular(), style::kLineSize, style::kDimText};
    for (std::size_t i = 0; i < std::min<std::size_t>(scene.lines.size(), 2); ++i) {
        ShowText(cr, line, 16, 29 + 22.0 * static_cast<double>(i + 1), scene.lines[i], false);
    }
}

void DrawScaleBar(cairo_t* cr, const MapView& view, const MapFonts& fonts) {
    const double longest_px = std::clamp(view.width / 4.0, 60.0, 220.0);
    const double nm = RoundScaleNm(longest_px * view.nm_per_pixel);
    const double length = nm / view.nm_per_pixel;
    char figure[32];
    std::snprintf(figure, sizeof figure, "%g NM", nm);
    char orientation[40] = "north up";
    if (view.orientation == Orientation::kTrackUp) {
        const double up = std::fmod(std::fmod(view.up_deg, 360.0) + 360.0, 360.0);
        std::snprintf(orientation, sizeof orientation, "track up %03.0f\xB0", up);
    }
    const TextStyle text{fonts.bold(), style::kLabelSize, style::kText};
    const TextStyle small{fonts.regular(), style::kSmallSize, style::kDimText};
    const double x = 16, y = view.height - 16.0;
    const double width = std::max(length, TextWidth(cr, text, figure)) + 24 +
                         TextWidth(cr, small, orientation);
    Backdrop(cr, x - 8, y - 32, width + 16, 42);

    SetColour(cr, style::kText);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_move_to(cr, x, y - 7);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x + length, y);
    cairo_line_to(cr, x + length, y - 7);
    cairo_stroke(cr);
    ShowText(cr, text, x, y - 12, figure, false);
    ShowText(cr, small, x + std::max(length, TextWidth(cr, text, figure)) + 24, y - 2,
             orientation, false);
}

void DrawNorthArrow(cairo_t* cr, const MapView& view, const MapScene& scene,
                    const MapFonts& fonts) {
    if (view.orientation != Orientation::kTrackUp) return;
    constexpr double kRadius = 30;
    constexpr double kNeedle = 15;   // half length
    const double cx = view.width - kRadius - 14;
    const double cy = style::TitleBandHeight(scene) + kRadius + 14;
    Backdrop(cr, cx - kRadius, cy - kRadius, 2 * kRadius, 2 * kRadius);
    // A compass needle, its north half bright. North lies up_deg to the left of up.
    const double angle = -view.up_deg * RAD_PER_DEG;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, -kNeedle);
    cairo_line_to(cr, 4.5, 0);
    cairo_line_to(cr, -4.5, 0);
    cairo_close_path(cr);
    SetColour(cr, style::kText);
    cairo_fill(cr);
    cairo_move_to(cr, 0, kNeedle);
    cairo_line_to(cr, 4.5, 0);
    cairo_line_to(cr, -4.5, 0);
    cairo_close_path(cr);
    SetColour(cr, style::kGraticuleText);
    cairo_fill(cr);
    cairo_restore(cr);
    // The letter stays upright beyond the needle's north tip.
    const TextStyle letter{fonts.bold(), style::kSmallSize, style::kText};
    const double w = TextWidth(cr, letter, "N");
    const double at = kNeedle + 8;
    ShowText(cr, letter, cx + std::sin(angle) * at - w / 2,
             cy - std::cos(angle) * at + style::kSmallSize * 0.36, "N", false);
}

void DrawLegend(cairo_t* cr, const MapView& view, const MapScene& scene, const MapFonts& fonts) {
    if (view.width < kLegendMinWidth) return;
    struct Entry {
        Colour colour;
        double line_width;
        const char* text;
    };
    std::vector<Entry> entries = {{style::kLeg, style::kLegWidth, "route (great circle)"}};
    if (scene.to_index > 0) {
        entries.push_back({style::kActiveLeg, style::kLegWidth, "leg to the TO waypoint"});
    }
    if (!scene.track.empty()) entries.push_back({style::kTrack, style::kTrackWidth, "track flown"});
    constexpr double kRow = 18;
    const TextStyle text{fonts.regular(), style::kSmallSize, style::kText};
    double widest = 0;
    for (const Entry& e : entries) widest = std::max(widest, TextWidth(cr, text, e.text));
    const double width = 28 + 8 + widest;
    const double rows = static_cast<double>(entries.size());
    const double x = view.width - 16 - width;
    double y = view.height - 16.0 - rows * kRow;
    Backdrop(cr, x - 8, y - 6, width + 16, rows * kRow + 12);
    for (const Entry& e : entries) {
        cairo_move_to(cr, x, y + 8);
        cairo_line_to(cr, x + 28, y + 8);
        SetColour(cr, e.colour);
        cairo_set_line_width(cr, e.line_width);
        cairo_stroke(cr);
        ShowText(cr, text, x + 36, y + 12, e.text, false);
        y += kRow;
    }
}

}  // namespace moving_map
