// Graticule, legs, track, waypoints and aircraft on Cairo.
#include "panelhost/map/map_layers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "host/angles.h"
#include "panelhost/map/great_circle.h"
#include "panelhost/map/map_paint.h"
#include "panelhost/map/map_style.h"

namespace moving_map {
namespace {

constexpr double kNmPerDegree = 60;
constexpr int kGraticuleSamples = 96;   // per line
constexpr int kMaxGraticuleLines = 24;  // each way
constexpr double kLegStepPx = 3;        // between geodesic samples

std::vector<PixelPoint> Projected(const Projection& projection,
                                  const std::vector<geo::GeoPoint>& points) {
    std::vector<PixelPoint> pixels;
    pixels.reserve(points.size());
    for (geo::GeoPoint p : points) pixels.push_back(projection.ToPixel(p));
    return pixels;
}

bool Inside(const MapView& view, PixelPoint p) {
    return p.x >= 0 && p.y >= 0 && p.x < view.width && p.y < view.height;
}

struct Box {
    double left, top, right, bottom;
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom &&
               other.top < bottom;
    }
};

// The first step of 1, 2, 5 (and 15, 30) times a power of ten that fits the span at most
// `lines` times.
double GraticuleStep(double span_deg, int lines) {
    constexpr std::array kSteps = {0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1.0, 2.0, 5.0,
                                   10.0, 15.0, 30.0, 45.0, 90.0};
    for (double step : kSteps) {
        if (span_deg / step <= lines) return step;
    }
    return kSteps.back();
}

std::string AngleLabel(double value, double step, char positive, char negative) {
    char text[32];
    const int decimals = step >= 1 ? 0 : step >= 0.1 ? 1 : 2;
    std::snprintf(text, sizeof text, "%.*f\xB0%c", decimals, std::fabs(value),
                  value < 0 ? negative : positive);
    return text;
}

// The label goes where the line first comes onto the map below `top`, kept inside it, unless
// it would cover a label already placed.
void LabelLine(cairo_t* cr, const MapView& view, double top, const std::vector<PixelPoint>& line,
               const std::string& label, const TextStyle& text, std::vector<Box>& placed) {
    const auto shown = [&](PixelPoint p) { return Inside(view, p) && p.y >= top; };
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (shown(line[i]) && !shown(line[i - 1])) {
            const double width = TextWidth(cr, text, label);
            const double x = std::clamp(line[i].x + 4, 3.0, view.width - width - 3);
            const double y = std::clamp(line[i].y - 4, top + text.size + 2, view.height - 4.0);
            const Box box{x - 2, y - text.size - 2, x + width + 2, y + 4};
            if (std::any_of(placed.begin(), placed.end(),
                            [&](const Box& other) { return box.Overlaps(other); })) {
                return;
            }
            placed.push_back(box);
            ShowText(cr, text, x, y, label);
            return;
        }
    }
}

}  // namespace

void DrawGraticule(cairo_t* cr, const MapView& view, const Projection& projection,
                   const MapFonts& fonts, double top) {
    const double reach_nm = std::hypot(view.width, view.height) / 2 * view.nm_per_pixel;
    const double reach_deg = reach_nm / kNmPerDegree;
    const double south = std::max(view.centre.lat_deg - reach_deg, -90.0);
    const double north = std::min(view.centre.lat_deg + reach_deg, 90.0);
    const double lat_step = GraticuleStep(north - south, 8);
    // Meridians close up toward the poles: their span follows the highest latitude shown.
    const double widest_cos = std::cos(std::max(std::fabs(south), std::fabs(north)) * RAD_PER_DEG);
    const double lon_reach = widest_cos > 0.02 ? std::min(reach_deg / widest_cos, 180.0) : 180.0;
    const double lon_step = std::max(lat_step, GraticuleStep(2 * lon_reach, kMaxGraticuleLines));
    const double west = view.centre.lon_deg - lon_reach, east = view.centre.lon_deg + lon_reach;

    const TextStyle label{fonts.regular(), style::kSmallSize, style::kGraticuleText};
    std::vector<std::vector<PixelPoint>> parallels, meridians;
    for (double lat = std::ceil(south / lat_step) * lat_step; lat <= north; lat += lat_step) {
        std::vector<geo::GeoPoint> line;
        for (int i = 0; i <= kGraticuleSamples; ++i) {
            line.push_back({lat, west + (east - west) * i / kGraticuleSamples});
        }
        parallels.push_back(Projected(projection, line));
    }
    // Meridians end at the last parallel before a pole, where they would crowd together.
    const double meridian_south = std::max(south, -90 + lat_step);
    const double meridian_north = std::min(north, 90 - lat_step);
    for (double lon = std::ceil(west / lon_step) * lon_step; lon <= east; lon += lon_step) {
        std::vector<geo::GeoPoint> line;
        for (int i = 0; i <= kGraticuleSamples; ++i) {
            line.push_back(
                {meridian_south + (meridian_north - meridian_south) * i / kGraticuleSamples, lon});
        }
        meridians.push_back(Projected(projection, line));
    }
    SetColour(cr, style::kGraticule);
    cairo_set_line_width(cr, 1);
    for (const auto& line : parallels) AddPolyline(cr, view, line);
    for (const auto& line : meridians) AddPolyline(cr, view, line);
    cairo_stroke(cr);

    std::vector<Box> placed;
    double lat = std::ceil(south / lat_step) * lat_step;
    for (const auto& line : parallels) {
        LabelLine(cr, view, top, line, AngleLabel(lat, lat_step, 'N', 'S'), label, placed);
        lat += lat_step;
    }
    double lon = std::ceil(west / lon_step) * lon_step;
    for (const auto& line : meridians) {
        // Longitudes past the antimeridian are named as the meridian they are.
        const double named = std::remainder(lon, 360.0);
        LabelLine(cr, view, top, line, AngleLabel(named, lon_step, 'E', 'W'), label, placed);
        lon += lon_step;
    }
}

void DrawLegs(cairo_t* cr, const MapView& view, const Projection& projection,
              const MapScene& scene) {
    cairo_set_line_width(cr, style::kLegWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double step_nm = kLegStepPx * view.nm_per_pixel;
    const int active = scene.to_index > 0 ? scene.to_index - 1 : -1;   // the leg's first index
    for (int i = 0; i + 1 < static_cast<int>(scene.route.size()); ++i) {
        if (i == active) continue;
        AddPolyline(cr, view,
                    Projected(projection, GeodesicPoints(scene.route[i], scene.route[i + 1],
                                                         step_nm)));
    }
    SetColour(cr, style::kLeg);
    cairo_stroke(cr);
    if (active >= 0 && active + 1 < static_cast<int>(scene.route.size())) {
        AddPolyline(cr, view,
                    Projected(projection, GeodesicPoints(scene.route[active],
                                                         scene.route[active + 1], step_nm)));
        SetColour(cr, style::kActiveLeg);
        cairo_stroke(cr);
    }
}

void DrawTrack(cairo_t* cr, const MapView& view, const Projection& projection,
               const MapScene& scene) {
    // Points closer than a pixel or so to the last one kept add nothing to the line.
    std::vector<PixelPoint> kept;
    for (std::size_t i = 0; i < scene.track.size(); ++i) {
        const PixelPoint p = projection.ToPixel(scene.track[i]);
        if (!kept.empty() && i + 1 < scene.track.size() &&
            std::hypot(p.x - kept.back().x, p.y - kept.back().y) < 1.5) {
            continue;
        }
        kept.push_back(p);
    }
    AddPolyline(cr, view, kept);
    SetColour(cr, style::kTrack);
    cairo_set_line_width(cr, style::kTrackWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void DrawWaypoints(cairo_t* cr, const MapView& view, const Projection& projection,
                   const MapScene& scene, const MapFonts& fonts) {
    for (int i = 0; i < static_cast<int>(scene.route.size()); ++i) {
        const PixelPoint p = projection.ToPixel(scene.route[i]);
        if (p.x < -50 || p.y < -50 || p.x > view.width + 50 || p.y > view.height + 50) continue;
        const bool to = i == scene.to_index;
        cairo_new_path(cr);
        if (to) {
            cairo_arc(cr, p.x, p.y, style::kToRingRadius, 0, 2 * std::numbers::pi);
            SetColour(cr, style::kToWaypoint);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            cairo_arc(cr, p.x, p.y, style::kToRadius, 0, 2 * std::numbers::pi);
            cairo_fill(cr);
        } else {
            cairo_arc(cr, p.x, p.y, style::kWaypointRadius, 0, 2 * std::numbers::pi);
            SetColour(cr, style::kBackground);
            cairo_fill_preserve(cr);
            SetColour(cr, style::kWaypoint);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
        const double offset = to ? style::kToRingRadius + 3 : style::kWaypointRadius + 4;
        const TextStyle number{fonts.bold(), style::kLabelSize,
                               to ? style::kToWaypoint : style::kText};
        ShowText(cr, number, p.x + offset * 0.8, p.y - offset * 0.8, std::to_string(i + 1));
    }
}

void DrawAircraft(cairo_t* cr, const MapView& view, const Projection& projection,
                  const MapScene& scene) {
    if (!scene.aircraft) return;
    const PixelPoint p = projection.ToPixel(scene.aircraft->position);
    if (!Inside(view, p)) return;
    // An airliner seen from above, nose up, in a box 34 units long and 32 wide around (0, 0).
    constexpr PixelPoint kOutline[] = {
        {0, -17}, {2, -15}, {2.2, -4}, {16, 3.5}, {16, 6.5}, {2.2, 2.5}, {1.6, 10}, {7, 14},
        {7, 16.5}, {0, 15}, {-7, 16.5}, {-7, 14}, {-1.6, 10}, {-2.2, 2.5}, {-16, 6.5},
        {-16, 3.5}, {-2.2, -4}, {-2, -15}};
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    cairo_rotate(cr, (scene.aircraft->heading_true_deg - ShownUpDeg(view)) * RAD_PER_DEG);
    const double scale = style::kAircraftLength / 34;
    cairo_scale(cr, scale, scale);
    cairo_new_path(cr);
    for (PixelPoint q : kOutline) cairo_line_to(cr, q.x, q.y);
    cairo_close_path(cr);
    SetColour(cr, style::kAircraft);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.2 / scale);
    SetColour(cr, style::kBackground);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace moving_map
