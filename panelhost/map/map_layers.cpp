// Legs, track, waypoints and aircraft on Cairo.
#include "panelhost/map/map_layers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "host/angles.h"
#include "panelhost/geo/geodesic_points.h"
#include "panelhost/map/map_layout.h"
#include "panelhost/map/map_paint.h"
#include "panelhost/map/map_style.h"

namespace moving_map {
namespace {

// The test is half-open, so x == width is already outside.
bool Inside(const MapView& view, PixelPoint p) {
    return p.x >= 0 && p.y >= 0 && p.x < view.width && p.y < view.height;
}

}  // namespace

void DrawLegs(cairo_t* cr, const MapView& view, const Projection& projection,
              const MapScene& scene) {
    cairo_set_line_width(cr, style::kLegWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The sampling step is a fixed number of pixels turned into nautical miles, so curves keep the
    // same smoothness on screen at any scale.
    const double step_nm = style::kGeodesicStepPx * view.nm_per_pixel;
    // With to_index 0 this is -1, and no leg is skipped.
    const int active = scene.to_index - 1;   // the first index of the leg into the TO waypoint
    for (int i = 0; i + 1 < static_cast<int>(scene.route.size()); ++i) {
        // The leg into the TO waypoint is left out of this pass. When ActiveLegStart gives a
        // start, it is drawn afterwards in its own colour, over the other legs.
        if (i == active) continue;
        AddPolyline(cr, view,
                    projection.ToPixels(
                        geo::GeodesicPoints(scene.route[i], scene.route[i + 1], step_nm)));
    }
    // All the other legs share one path and one stroke.
    SetColour(cr, style::kLeg);
    cairo_stroke(cr);
    if (const std::optional<geo::GeoPoint> start = ActiveLegStart(scene)) {
        const geo::GeoPoint to = scene.route[static_cast<std::size_t>(scene.to_index)];
        AddPolyline(cr, view, projection.ToPixels(geo::GeodesicPoints(*start, to, step_nm)));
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
        // The first and last track points are always kept. Only points between them that are under
        // 1.5 px from the last kept point are dropped. Track points at x = 0, 1 and 2 keep 0 and
        // 2.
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
    // Route points within kSamePlacePx of each other share one marker and one label.
    const std::vector<WaypointGroup> groups =
        GroupByPlace(projection.ToPixels(scene.route), style::kSamePlacePx);
    for (const WaypointGroup& group : groups) {
        const PixelPoint p = group.at;
        // Only groups more than 50 px outside the view are skipped, so a marker just off the edge
        // still shows its part and its label.
        if (p.x < -50 || p.y < -50 || p.x > view.width + 50 || p.y > view.height + 50) continue;
        // A group that holds the TO waypoint gets the TO mark, even when other waypoints share it.
        const bool to = std::find(group.indices.begin(), group.indices.end(), scene.to_index) !=
                        group.indices.end();
        cairo_new_path(cr);
        if (to) {
            // The TO mark is a stroked ring, then a filled dot. The stroke clears the path, so the
            // dot is a separate shape.
            cairo_arc(cr, p.x, p.y, style::kToRingRadius, 0, 2 * std::numbers::pi);
            SetColour(cr, style::kToWaypoint);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            cairo_arc(cr, p.x, p.y, style::kToRadius, 0, 2 * std::numbers::pi);
            cairo_fill(cr);
        } else {
            cairo_arc(cr, p.x, p.y, style::kWaypointRadius, 0, 2 * std::numbers::pi);
            SetColour(cr, style::kBackground);
            // fill_preserve keeps the circle for the outline stroke, and the background fill hides
            // lines passing under the marker.
            cairo_fill_preserve(cr);
            SetColour(cr, style::kWaypoint);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
        // One label for the place: "3,7", the TO waypoint's number in its colour.
        std::vector<TextPiece> label;
        for (int i : group.indices) {
            if (!label.empty()) label.push_back({",", style::kText});
            label.push_back(
                {std::to_string(i + 1), i == scene.to_index ? style::kToWaypoint : style::kText});
        }
        const double offset = to ? style::kToRingRadius + 3 : style::kWaypointRadius + 4;
        // The label sits up and to the right of the marker, 0.8 of the offset each way, clear of
        // the ring or circle.
        ShowTextPieces(cr, fonts.bold(), style::kLabelSize, p.x + offset * 0.8,
                       p.y - offset * 0.8, label);
    }
}

void DrawAircraft(cairo_t* cr, const MapView& view, const Projection& projection,
                  const MapScene& scene) {
    if (!scene.aircraft) return;
    const PixelPoint p = projection.ToPixel(scene.aircraft->position);
    // Unlike waypoints, the aircraft gets no margin: it is drawn only when its position lies
    // inside the view.
    if (!Inside(view, p)) return;
    // An airliner seen from above, nose up, in a box 34 units long and 32 wide around (0, 0).
    constexpr PixelPoint kOutline[] = {
        {0, -17}, {2, -15}, {2.2, -4}, {16, 3.5}, {16, 6.5}, {2.2, 2.5}, {1.6, 10}, {7, 14},
        {7, 16.5}, {0, 15}, {-7, 16.5}, {-7, 14}, {-1.6, 10}, {-2.2, 2.5}, {-16, 6.5},
        {-16, 3.5}, {-2.2, -4}, {-2, -15}};
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    // The rotation is the heading minus the direction shown up. In Cairo's y-down space, heading
    // 90 with 0 up turns the nose to the right.
    cairo_rotate(cr, (scene.aircraft->heading_true_deg - ShownUpDeg(view)) * RAD_PER_DEG);
    // The scale maps the outline's 34 units onto kAircraftLength pixels.
    const double scale = style::kAircraftLength / 34;
    cairo_scale(cr, scale, scale);
    cairo_new_path(cr);
    for (PixelPoint q : kOutline) cairo_line_to(cr, q.x, q.y);
    cairo_close_path(cr);
    SetColour(cr, style::kAircraft);
    cairo_fill_preserve(cr);
    // The width is divided by the scale, so the outline stays 1.2 px wide on screen.
    cairo_set_line_width(cr, 1.2 / scale);
    SetColour(cr, style::kBackground);
    cairo_stroke(cr);
    // The restore undoes the translate, rotate and scale, so later layers draw in plain pixels.
    cairo_restore(cr);
}

}  // namespace moving_map
