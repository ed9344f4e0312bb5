// Graticule lines and their labels on Cairo.
#include "panelhost/map/map_graticule.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

#include "host/angles.h"
#include "panelhost/map/map_paint.h"
#include "panelhost/map/map_style.h"

namespace moving_map {
namespace {

// One degree of latitude is taken as 60 NM, which turns the map's reach into degrees.
constexpr double kNmPerDegree = 60;
// Each line is sampled 97 times, ends included, because parallels and meridians project as curves.
constexpr int kSamples = 96;     // per line
constexpr int kMaxLines = 24;    // each way

// The first step of 1, 2, 5 (and 15, 30) times a power of ten that fits the span at most
// `lines` times.
double Step(double span_deg, int lines) {
    // The steps are in increasing order, so the first that fits is the finest. A 7.3° span with 8
    // lines passes over 0.01 to 0.5, which all give more than 8 lines, and takes 1.0.
    constexpr std::array kSteps = {0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1.0, 2.0, 5.0,
                                   10.0, 15.0, 30.0, 45.0, 90.0};
    for (double step : kSteps) {
        if (span_deg / step <= lines) return step;
    }
    // This is reached only when even 90° gives more than `lines` lines.
    return kSteps.back();
}

std::string AngleLabel(double value, double step, char positive, char negative) {
    char text[32];
    // The number of decimals follows the step: a 15° step prints "46°N", a 0.5° step one decimal,
    // a 0.05° step two.
    const int decimals = step >= 1 ? 0 : step >= 0.1 ? 1 : 2;
    // The magnitude is printed with a side letter after the code page 1252 degree byte, so -12.5
    // at a 0.5 step reads "12.5°S".
    std::snprintf(text, sizeof text, "%.*f\xB0%c", decimals, std::fabs(value),
                  value < 0 ? negative : positive);
    return text;
}

TextStyle LabelStyle(const MapFonts& fonts) {
    return {fonts.regular(), style::kSmallSize, style::kGraticuleText};
}

}  // namespace

std::vector<GridLine> GraticuleLines(const MapView& view, const Projection& projection) {
    // The reach is half the view's diagonal in nautical miles, the farthest a corner lies from the
    // centre. An 800x600 view at 0.1 NM per pixel gives 500 px, which is 50 NM or about 0.83°.
    const double reach_nm = std::hypot(view.width, view.height) / 2 * view.nm_per_pixel;
    const double reach_deg = reach_nm / kNmPerDegree;
    const double south = std::max(view.centre.lat_deg - reach_deg, -90.0);
    const double north = std::min(view.centre.lat_deg + reach_deg, 90.0);
    const double lat_step = Step(north - south, 8);
    // Meridians close up toward the poles: their span follows the highest latitude shown.
    const double widest_cos = std::cos(std::max(std::fabs(south), std::fabs(north)) * RAD_PER_DEG);
    // The longitude reach is widened by 1/cos of the highest latitude shown. Once the cosine falls
    // to 0.02 or below (within about 1.1° of a pole), the whole 180° each way is taken.
    const double lon_reach = widest_cos > 0.02 ? std::min(reach_deg / widest_cos, 180.0) : 180.0;
    // The meridian step is never finer than the parallel step, and there are at most 24 meridians
    // across the width.
    const double lon_step = std::max(lat_step, Step(2 * lon_reach, kMaxLines));
    const double west = view.centre.lon_deg - lon_reach, east = view.centre.lon_deg + lon_reach;

    std::vector<GridLine> lines;
    // Lines start at the first multiple of the step at or above the southern edge, so each lies on
    // a round value.
    for (double lat = std::ceil(south / lat_step) * lat_step; lat <= north; lat += lat_step) {
        std::vector<geo::GeoPoint> line;
        for (int i = 0; i <= kSamples; ++i) {
            line.push_back({lat, west + (east - west) * i / kSamples});
        }
        lines.push_back({projection.ToPixels(line), AngleLabel(lat, lat_step, 'N', 'S')});
    }
    // Meridians end at the last parallel before a pole, where they would crowd together.
    const double meridian_south = std::max(south, -90 + lat_step);
    const double meridian_north = std::min(north, 90 - lat_step);
    for (double lon = std::ceil(west / lon_step) * lon_step; lon <= east; lon += lon_step) {
        std::vector<geo::GeoPoint> line;
        for (int i = 0; i <= kSamples; ++i) {
            line.push_back(
                {meridian_south + (meridian_north - meridian_south) * i / kSamples, lon});
        }
        // Longitudes past the antimeridian are named as the meridian they are.
        lines.push_back({projection.ToPixels(line),
                         AngleLabel(std::remainder(lon, 360.0), lon_step, 'E', 'W')});
    }
    return lines;
}

std::vector<GridLabel> PlaceGridLabels(cairo_t* cr, const MapFonts& fonts, const MapView& view,
                                       double top, const std::vector<GridLine>& lines,
                                       const std::vector<Box>& overlays) {
    const TextStyle text = LabelStyle(fonts);
    // Each placed label joins `taken`, so later labels avoid it. Parallels come first and get
    // their room before the meridians.
    std::vector<Box> taken = overlays;
    std::vector<GridLabel> labels;
    for (const GridLine& line : lines) {
        const std::optional<Box> box = PlaceLineLabel(
            line.points, TextWidth(cr, text, line.label), text.size, view, top, taken);
        // A line with no room left gets no label.
        if (!box) continue;
        taken.push_back(*box);
        labels.push_back({line.label, *box});
    }
    return labels;
}

void DrawGraticule(cairo_t* cr, const MapView& view, const Projection& projection,
                   const MapFonts& fonts, double top, const std::vector<Box>& overlays) {
    const std::vector<GridLine> lines = GraticuleLines(view, projection);
    SetColour(cr, style::kGraticule);
    cairo_set_line_width(cr, 1);
    // All the lines go into one path and are stroked once, in a single colour and width.
    for (const GridLine& line : lines) AddPolyline(cr, view, line.points);
    cairo_stroke(cr);
    for (const GridLabel& label : PlaceGridLabels(cr, fonts, view, top, lines, overlays)) {
        // Text starts 2 px inside the box's left edge, its baseline 4 px above the bottom,
        // matching the box PlaceGridLabels reserved.
        ShowText(cr, LabelStyle(fonts), label.box.left + 2, label.box.bottom - 4, label.text);
    }
}

}  // namespace moving_map
