// The steer point's line, diamond and edge arrow on Cairo.
#include "panelhost/map/map_steer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>
#include <vector>

#include "panelhost/geo/geodesic.h"
#include "panelhost/geo/geodesic_points.h"
#include "panelhost/map/map_paint.h"
#include "panelhost/map/map_style.h"

namespace moving_map {
namespace {

// SteerArea lies this many pixels inside the map's edges and below the title band.
constexpr double kAreaInset = 4;

// Empty without both an aircraft and a steer point. Geodesic points are spaced kGeodesicStepPx
// pixels' worth of NM apart at the view's scale, then projected.
std::vector<PixelPoint> SteerLine(const MapView& view, const Projection& projection,
                                  const MapScene& scene) {
    if (!scene.aircraft || !scene.steer_point) return {};
    return projection.ToPixels(geo::GeodesicPoints(scene.aircraft->position, *scene.steer_point,
                                                   style::kGeodesicStepPx * view.nm_per_pixel));
}

// Where the arrow goes: where the line from the aircraft leaves the area; without such a
// crossing (no aircraft, or the aircraft off the area too), where the straight line from the
// map's middle toward the point does, which on this projection is the geodesic from the middle.
std::optional<EdgeCrossing> ArrowPlace(const MapView& view, const Projection& projection,
                                       const MapScene& scene, const Box& area) {
    if (std::optional<EdgeCrossing> crossing =
            FirstExit(SteerLine(view, projection, scene), area)) {
        return crossing;
    }
    // Only reached from DrawSteerEdgeArrow, which has already checked that steer_point is set
    // before it is dereferenced below.
    const PixelPoint middle{view.width / 2.0, view.height / 2.0};
    const PixelPoint point = projection.ToPixel(*scene.steer_point);
    // The map's diagonal is long enough that `beyond` lies off the map in any direction from the
    // middle.
    const double reach = std::hypot(view.width, view.height);
    const double length = std::hypot(point.x - middle.x, point.y - middle.y);
    // No arrow when the point projects onto the middle itself or to a non-finite pixel.
    if (!std::isfinite(length) || length == 0) return std::nullopt;
    const PixelPoint beyond{middle.x + (point.x - middle.x) / length * reach,
                            middle.y + (point.y - middle.y) / length * reach};
    return FirstExit({middle, beyond}, area);
}

}  // namespace

// Example: an 800 × 600 map with a 60 px band gives {4, 64, 796, 596}.
Box SteerArea(const MapView& view, const MapScene& scene) {
    return {kAreaInset, style::TitleBandHeight(scene) + kAreaInset, view.width - kAreaInset,
            view.height - kAreaInset};
}

void DrawSteerLine(cairo_t* cr, const MapView& view, const Projection& projection,
                   const MapScene& scene) {
    const std::vector<PixelPoint> line = SteerLine(view, projection, scene);
    if (line.empty()) return;
    cairo_new_path(cr);
    AddPolyline(cr, view, line);
    SetColour(cr, style::kSteer);
    cairo_set_line_width(cr, style::kSteerWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // The two-entry dash from style::kSteerDash is reset after the stroke, so later strokes are
    // solid.
    cairo_set_dash(cr, style::kSteerDash, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// The diamond is first stroked 3 px wider in the background colour, keeping the path, then again
// in the steer colour, which gives it a halo.
void DrawSteerMarker(cairo_t* cr, const MapView& view, const Projection& projection,
                     const MapScene& scene, const MapFonts& fonts,
                     const std::vector<Box>& overlays) {
    if (!scene.steer_point) return;
    const PixelPoint p = projection.ToPixel(*scene.steer_point);
    const Box area = SteerArea(view, scene);
    // Outside the area DrawSteerEdgeArrow draws an arrow instead; its test is the exact negation
    // of this one.
    if (!area.Contains(p)) return;
    constexpr double r = style::kSteerMarkerRadius;
    cairo_new_path(cr);
    cairo_move_to(cr, p.x, p.y - r);
    cairo_line_to(cr, p.x + r, p.y);
    cairo_line_to(cr, p.x, p.y + r);
    cairo_line_to(cr, p.x - r, p.y);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    SetColour(cr, style::kBackground, 0.9);
    cairo_set_line_width(cr, style::kSteerWidth + 3);
    cairo_stroke_preserve(cr);
    SetColour(cr, style::kSteer);
    cairo_set_line_width(cr, style::kSteerWidth);
    cairo_stroke(cr);

    // The TO waypoint is marked and numbered already: the diamond alone says HOLD steers there.
    if (scene.to_index >= 0 && scene.to_index < static_cast<int>(scene.route.size())) {
        const PixelPoint to =
            projection.ToPixel(scene.route[static_cast<std::size_t>(scene.to_index)]);
        // A steer point within 1 px of the TO waypoint gets the diamond only, with no label.
        if (std::hypot(to.x - p.x, to.y - p.y) < 1) return;
    }

    // "HOLD" beside the diamond: below right, clear of a waypoint's number above right, or else
    // on the first other side that lies on the map clear of the overlays.
    const TextStyle label{fonts.bold(), style::kSmallSize, style::kSteer};
    const double width = TextWidth(cr, label, "HOLD");
    const double size = style::kSmallSize;
    const double off = r * 0.6;
    // The candidates, in order: below right, below left, above left, above right of the diamond.
    const PixelPoint baselines[] = {{p.x + off, p.y + off + size},
                                    {p.x - off - width, p.y + off + size},
                                    {p.x - off - width, p.y - off},
                                    {p.x + off, p.y - off}};
    const auto clear = [&](PixelPoint at) {
        // This is the same box shape LabelBox gives a grid label, padded 2 px around the text and
        // 4 px below its baseline.
        const Box box{at.x - 2, at.y - size - 2, at.x + width + 2, at.y + 4};
        return box.left >= 0 && box.right <= view.width && box.top >= area.top &&
               box.bottom <= view.height &&
               std::none_of(overlays.begin(), overlays.end(),
                            [&](const Box& overlay) { return box.Overlaps(overlay); });
    };
    const PixelPoint* at = std::find_if(std::begin(baselines), std::end(baselines), clear);
    // When no side is clear, the label goes below right anyway.
    if (at == std::end(baselines)) at = std::begin(baselines);
    ShowText(cr, label, at->x, at->y, "HOLD");
}

void DrawSteerEdgeArrow(cairo_t* cr, const MapView& view, const Projection& projection,
                        const MapScene& scene, const MapFonts& fonts) {
    if (!scene.steer_point) return;
    const Box area = SteerArea(view, scene);
    if (area.Contains(projection.ToPixel(*scene.steer_point))) return;
    const std::optional<EdgeCrossing> edge = ArrowPlace(view, projection, scene, area);
    if (!edge) return;

    constexpr double length = style::kEdgeArrowLength;
    const double tip_x = edge->at.x, tip_y = edge->at.y;
    // The tip is at the crossing and the base `length` back along the line. The base's corners are
    // 0.45 × length to either side along the perpendicular (−dy, dx).
    const double base_x = tip_x - edge->dx * length, base_y = tip_y - edge->dy * length;
    const double half = length * 0.45;
    cairo_new_path(cr);
    cairo_move_to(cr, tip_x, tip_y);
    cairo_line_to(cr, base_x - edge->dy * half, base_y + edge->dx * half);
    cairo_line_to(cr, base_x + edge->dy * half, base_y - edge->dx * half);
    cairo_close_path(cr);
    SetColour(cr, style::kSteer);
    cairo_fill_preserve(cr);
    SetColour(cr, style::kBackground);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);

    // "HOLD 5210 NM" behind the arrow's base, kept on the map.
    const geo::GeoPoint from = scene.aircraft ? scene.aircraft->position : view.centre;
    char text[48];
    std::snprintf(text, sizeof text, "HOLD %.0f NM", geo::DistanceNm(from, *scene.steer_point));
    const TextStyle label{fonts.bold(), style::kSmallSize, style::kSteer};
    const double width = TextWidth(cr, label, text);
    const double height = style::kSmallSize;
    // The label's centre goes 6 px behind the base plus half the label's extent along the line.
    // Pointing right (dx = 1), that is 6 + width / 2; pointing down, 6 + height / 2.
    const double away = 6 + std::fabs(edge->dx) * width / 2 + std::fabs(edge->dy) * height / 2;
    const double cx = base_x - edge->dx * away, cy = base_y - edge->dy * away;
    // The max keeps std::clamp's bounds in order when the label is wider, or the area shorter,
    // than the label's extent.
    const double x = std::clamp(cx - width / 2, area.left, std::max(area.left, area.right - width));
    const double y = std::clamp(cy + height / 2, area.top + height,
                                std::max(area.top + height, area.bottom));
    ShowText(cr, label, x, y - height * 0.15, text);
}

}  // namespace moving_map
