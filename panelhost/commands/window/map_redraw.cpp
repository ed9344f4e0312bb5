// The moving map's redraw rule: at once for what the crew or the unit changed, at the pixel
// and at most four times a second for the aircraft's motion.
#include "panelhost/commands/window/map_redraw.h"

#include <algorithm>
#include <cmath>

#include "host/angles.h"
#include "panelhost/geo/geodesic.h"
#include "panelhost/map/map_style.h"

namespace window {
namespace {

bool Same(const geo::GeoPoint& a, const geo::GeoPoint& b) {
    return a.lat_deg == b.lat_deg && a.lon_deg == b.lon_deg;
}

bool Same(const std::optional<geo::GeoPoint>& a, const std::optional<geo::GeoPoint>& b) {
    return a.has_value() == b.has_value() && (!a || Same(*a, *b));
}

// The smaller angle between two directions, radians.
double TurnRad(double from_deg, double to_deg) {
    const double turn = std::remainder(to_deg - from_deg, 360.0);
    return std::abs(turn) * RAD_PER_DEG;
}

bool SameView(const MapShown& a, const MapShown& b) {
    return a.to_wpt == b.to_wpt && Same(a.steer_point, b.steer_point) &&
           a.nm_per_pixel == b.nm_per_pixel && a.track_up == b.track_up &&
           a.width == b.width && a.height == b.height && a.scale == b.scale &&
           std::equal(a.route.begin(), a.route.end(), b.route.begin(), b.route.end(),
                      [](const geo::GeoPoint& p, const geo::GeoPoint& q) { return Same(p, q); });
}

// Whether the aircraft's motion since `drawn` moves anything on the map by a visible amount.
bool MotionShows(const MapShown& drawn, const MapShown& now) {
    if (drawn.track_points != now.track_points ||
        !Same(drawn.last_track_point, now.last_track_point)) {
        return true;
    }
    const double px_per_nm = now.scale / now.nm_per_pixel;
    // Everything but the aircraft moves with it, the aircraft staying in the middle.
    if (!Same(drawn.aircraft, now.aircraft) &&
        geo::DistanceNm(drawn.aircraft, now.aircraft) * px_per_nm >= kMapVisibleShiftPx) {
        return true;
    }
    // The mark lies within its square box, turned about the middle; in track up the whole map
    // turns about its middle too, its corners moving the most.
    const double drawn_up_deg = now.track_up ? drawn.track_true_deg : 0;
    const double now_up_deg = now.track_up ? now.track_true_deg : 0;
    const double mark_radius_px = moving_map::style::kAircraftLength / std::sqrt(2.0) * now.scale;
    const double mark_turn = TurnRad(drawn.heading_true_deg - drawn_up_deg,
                                     now.heading_true_deg - now_up_deg);
    if (mark_turn * mark_radius_px >= kMapVisibleShiftPx) return true;
    const double corner_px = std::hypot(now.width, now.height) / 2;
    return TurnRad(drawn_up_deg, now_up_deg) * corner_px >= kMapVisibleShiftPx;
}

}  // namespace

bool MapWantsRedraw(const MapShown& drawn, const MapShown& now, double age_s) {
    if (!SameView(drawn, now)) return true;
    return age_s >= kMapRedrawSeconds && MotionShows(drawn, now);
}

}  // namespace window
