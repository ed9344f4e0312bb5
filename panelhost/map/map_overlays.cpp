// Title band, scale bar, north arrow and legend on Cairo. Each overlay is laid out once, by the
// function that gives both its drawing and its box.
#include "panelhost/map/map_overlays.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "host/angles.h"
#include "panelhost/map/map_paint.h"
#include "panelhost/map/map_style.h"

namespace moving_map {
namespace {

constexpr double kPanelAlpha = 0.92;   // backdrop of the scale bar, the arrow and the legend
// Maps narrower than this many pixels get no legend, so OverlayBoxes then has no box for it
// either.
constexpr int kLegendMinWidth = 640;
// Half the side of the north arrow's square box; the needle, 15 pixels from its centre each way,
// fits inside it.
constexpr double kArrowRadius = 30;
// Height of one legend row; rows stack downward from Legend::y.
constexpr double kLegendRow = 18;
constexpr double kLegendSample = 28;   // length of a legend entry's line

// Fills `box` with a rounded rectangle of corner radius 6 in the band colour.
void Backdrop(cairo_t* cr, const Box& box) {
    constexpr double r = 6;
    // Clears any path left on the context; otherwise the first arc would be joined by a line from
    // a stray current point. The four quarter arcs go clockwise from the top right corner, and
    // close_path joins the last to the first.
    cairo_new_path(cr);
    cairo_arc(cr, box.right - r, box.top + r, r, -std::numbers::pi / 2, 0);
    cairo_arc(cr, box.right - r, box.bottom - r, r, 0, std::numbers::pi / 2);
    cairo_arc(cr, box.left + r, box.bottom - r, r, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(cr, box.left + r, box.top + r, r, std::numbers::pi, 1.5 * std::numbers::pi);
    cairo_close_path(cr);
    SetColour(cr, style::kBand, kPanelAlpha);
    cairo_fill(cr);
}

// Both DrawScaleBar and OverlayBoxes read this layout. `text` is the style of the figure and
// `small` the style of the orientation. `orientation_x` is the left end of the orientation text.
struct ScaleBar {
    TextStyle text;
    TextStyle small;
    std::string figure;        // "50 NM"
    std::string orientation;   // "north up", "track up 090°"
    double x;                  // left end of the bar
    double y;                  // the bar's line
    double length;             // pixels
    double orientation_x;
    Box box;
};

// Example: a map 800 wide allows a bar of at most 200 px. At 0.3 NM per pixel that is 60 NM, which
// rounds down to 50 NM, so the bar is 50 / 0.3 ≈ 166.7 px long and reads "50 NM".
ScaleBar LayOutScaleBar(cairo_t* cr, const MapView& view, const MapFonts& fonts) {
    ScaleBar bar{{fonts.bold(), style::kLabelSize, style::kText},
                 {fonts.regular(), style::kSmallSize, style::kDimText}, "", "north up", 16,
                 view.height - 16.0, 0, 0, {}};
    // The bar's upper limit stays at least 60 px on a narrow map and at most 220 px on a wide one.
    const double longest_px = std::clamp(view.width / 4.0, 60.0, 220.0);
    const double nm = RoundScaleNm(longest_px * view.nm_per_pixel);
    bar.length = nm / view.nm_per_pixel;
    char figure[32];
    // %g leaves off trailing zeros, so 50 prints as "50" and 0.5 as "0.5".
    std::snprintf(figure, sizeof figure, "%g NM", nm);
    bar.figure = figure;
    if (view.orientation == Orientation::kTrackUp) {
        // The double fmod brings any up_deg, negative ones included, into [0, 360); for example
        // −90 becomes −90 + 360 = 270, and fmod(270, 360) leaves 270. %03.0f then pads to three
        // digits, so 90 prints as "090".
        const double up = std::fmod(std::fmod(view.up_deg, 360.0) + 360.0, 360.0);
        char orientation[40];
        // The degree byte is not valid UTF-8 on its own. TextWidth and ShowText pass it through
        // ValidUtf8, which converts it as code page 1252.
        std::snprintf(orientation, sizeof orientation, "track up %03.0f\xB0", up);
        bar.orientation = orientation;
    }
    // The orientation starts 24 px past the longer of the bar and its figure, so the two texts
    // never collide.
    bar.orientation_x = bar.x + std::max(bar.length, TextWidth(cr, bar.text, bar.figure)) + 24;
    const double right = bar.orientation_x + TextWidth(cr, bar.small, bar.orientation);
    // The box spans from 32 above the bar's line, room for the figure whose baseline is 12 above
    // it, to 10 below. Sideways it runs from 8 before the bar to 8 past the orientation text.
    bar.box = {bar.x - 8, bar.y - 32, right + 8, bar.y + 10};
    return bar;
}

struct NorthArrow {
    double cx;
    double cy;
    Box box;
};

// Empty in north up. The arrow's box sits 14 px in from the right edge and 14 px below the title
// band.
std::optional<NorthArrow> LayOutNorthArrow(const MapView& view, const MapScene& scene) {
    if (view.orientation != Orientation::kTrackUp) return std::nullopt;
    const double cx = view.width - kArrowRadius - 14;
    const double cy = style::TitleBandHeight(scene) + kArrowRadius + 14;
    return NorthArrow{cx, cy,
                      {cx - kArrowRadius, cy - kArrowRadius, cx + kArrowRadius,
                       cy + kArrowRadius}};
}

struct LegendEntry {
    Colour colour;
    double line_width;
    bool dashed;
    const char* text;
};

struct Legend {
    TextStyle text;
    std::vector<LegendEntry> entries;
    double x;       // left end of the entries' lines
    double y;       // top of the first row
    Box box;
};

// The entries are only those the scene has, in a fixed order. The legend is anchored 16 px from
// the right and bottom edges, so its rows grow upward. With three rows, y = height − 16 − 54. Its
// width is the 28 px sample, an 8 px gap and the widest text.
std::optional<Legend> LayOutLegend(cairo_t* cr, const MapView& view, const MapScene& scene,
                                   const MapFonts& fonts) {
    if (view.width < kLegendMinWidth) return std::nullopt;
    Legend legend{{fonts.regular(), style::kSmallSize, style::kText}, {}, 0, 0, {}};
    // One waypoint alone makes no leg.
    if (scene.route.size() >= 2) {
        legend.entries.push_back({style::kLeg, style::kLegWidth, false, "route (great circle)"});
    }
    if (ActiveLegStart(scene)) {
        legend.entries.push_back(
            {style::kActiveLeg, style::kLegWidth, false, "leg to the TO waypoint"});
    }
    if (!scene.track.empty()) {
        legend.entries.push_back({style::kTrack, style::kTrackWidth, false, "track flown"});
    }
    if (scene.steer_point) {
        legend.entries.push_back({style::kSteer, style::kSteerWidth, true, "where HOLD steers"});
    }
    if (legend.entries.empty()) return std::nullopt;
    double widest = 0;
    for (const LegendEntry& e : legend.entries) {
        widest = std::max(widest, TextWidth(cr, legend.text, e.text));
    }
    const double width = kLegendSample + 8 + widest;
    const double rows = static_cast<double>(legend.entries.size());
    legend.x = view.width - 16 - width;
    legend.y = view.height - 16.0 - rows * kLegendRow;
    legend.box = {legend.x - 8, legend.y - 6, legend.x + width + 8,
                  legend.y + rows * kLegendRow + 6};
    return legend;
}

}  // namespace

// Example: 60 NM has power 10, and 5 × 10 = 50 ≤ 60, so the result is 50. For 0.7 NM the power is
// 0.1, giving 0.5. For 15 NM, 5 × 10 fails and 2 × 10 = 20 fails, so the result is 1 × 10.
double RoundScaleNm(double at_most_nm) {
    // The negated test also sends NaN to 0, along with zero and negative input.
    if (!(at_most_nm > 0)) return 0;
    const double power = std::pow(10.0, std::floor(std::log10(at_most_nm)));
    for (double figure : {5.0, 2.0, 1.0}) {
        // A hair of tolerance so that an exact round figure is taken as itself.
        if (figure * power <= at_most_nm * (1 + 1e-9)) return figure * power;
    }
    // Falls back to the power itself when rounding makes even 1 × power exceed the input.
    return power;
}

// The title's baseline is at 29, and the first two of the scene's lines follow 22 px apart, at 51
// and 73. All are drawn without a halo on the band's own backdrop.
void DrawTitleBand(cairo_t* cr, const MapView& view, const MapScene& scene,
                   const MapFonts& fonts) {
    const int band = style::TitleBandHeight(scene);
    if (band == 0) return;
    cairo_rectangle(cr, 0, 0, view.width, band);
    SetColour(cr, style::kBand, style::kBandAlpha);
    cairo_fill(cr);
    // A 1 px rule along the band's bottom edge in the graticule colour.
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
    const ScaleBar bar = LayOutScaleBar(cr, view, fonts);
    Backdrop(cr, bar.box);
    SetColour(cr, style::kText);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // The bar is drawn as a bracket: a 7 px tick up at each end, joined along the bar's line.
    cairo_move_to(cr, bar.x, bar.y - 7);
    cairo_line_to(cr, bar.x, bar.y);
    cairo_line_to(cr, bar.x + bar.length, bar.y);
    cairo_line_to(cr, bar.x + bar.length, bar.y - 7);
    cairo_stroke(cr);
    ShowText(cr, bar.text, bar.x, bar.y - 12, bar.figure, false);
    ShowText(cr, bar.small, bar.orientation_x, bar.y - 2, bar.orientation, false);
}

void DrawNorthArrow(cairo_t* cr, const MapView& view, const MapScene& scene,
                    const MapFonts& fonts) {
    const std::optional<NorthArrow> arrow = LayOutNorthArrow(view, scene);
    if (!arrow) return;
    constexpr double kNeedle = 15;   // half length
    Backdrop(cr, arrow->box);
    // A compass needle, its north half bright. North lies up_deg to the left of up.
    const double angle = -view.up_deg * RAD_PER_DEG;
    cairo_save(cr);
    cairo_translate(cr, arrow->cx, arrow->cy);
    cairo_rotate(cr, angle);
    // The north half is a triangle from the tip 15 px up to a base 9 px wide through the centre.
    // The south half mirrors it in the dimmer colour.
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
    // The restore drops the translate and rotate, so the letter is drawn upright.
    cairo_restore(cr);
    // The letter stays upright beyond the needle's north tip.
    const TextStyle letter{fonts.bold(), style::kSmallSize, style::kText};
    const double w = TextWidth(cr, letter, "N");
    const double at = kNeedle + 8;
    // (sin angle, −cos angle) is the unit vector (0, −1) turned by `angle`, the needle's north
    // direction. The letter sits 23 px along it, centred by half its width, and its baseline is
    // lowered by about a third of the font size so that it centres vertically.
    ShowText(cr, letter, arrow->cx + std::sin(angle) * at - w / 2,
             arrow->cy - std::cos(angle) * at + style::kSmallSize * 0.36, "N", false);
}

void DrawLegend(cairo_t* cr, const MapView& view, const MapScene& scene, const MapFonts& fonts) {
    const std::optional<Legend> legend = LayOutLegend(cr, view, scene, fonts);
    if (!legend) return;
    Backdrop(cr, legend->box);
    double y = legend->y;
    for (const LegendEntry& e : legend->entries) {
        // Each row's sample line is at 8 px and its text baseline at 12 px below the row's top.
        cairo_move_to(cr, legend->x, y + 8);
        cairo_line_to(cr, legend->x + kLegendSample, y + 8);
        SetColour(cr, e.colour);
        cairo_set_line_width(cr, e.line_width);
        if (e.dashed) cairo_set_dash(cr, style::kSteerDash, 2, 0);
        cairo_stroke(cr);
        // The dash is reset after every stroke, so the next entry and later drawing are solid.
        cairo_set_dash(cr, nullptr, 0, 0);
        ShowText(cr, legend->text, legend->x + kLegendSample + 8, y + 12, e.text, false);
        y += kLegendRow;
    }
}

// These are built by the same layout functions the Draw functions use, so the boxes match what is
// drawn. The scale bar's box is always present. Measuring text sets the font on `cr`.
std::vector<Box> OverlayBoxes(cairo_t* cr, const MapView& view, const MapScene& scene,
                              const MapFonts& fonts) {
    std::vector<Box> boxes = {LayOutScaleBar(cr, view, fonts).box};
    if (const std::optional<NorthArrow> arrow = LayOutNorthArrow(view, scene)) {
        boxes.push_back(arrow->box);
    }
    if (const std::optional<Legend> legend = LayOutLegend(cr, view, scene, fonts)) {
        boxes.push_back(legend->box);
    }
    return boxes;
}

}  // namespace moving_map
