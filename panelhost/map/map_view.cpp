// The azimuthal equidistant projection of a map view, framing a scene and zooming.
#include "panelhost/map/map_view.h"

#include <algorithm>
#include <cmath>

#include "host/angles.h"
#include "panelhost/geo/azimuthal_plane.h"
#include "panelhost/map/map_style.h"

namespace moving_map {
namespace {

using geo::FromAzimuthalPlane;
using geo::PlanePoint;
using geo::ToAzimuthalPlane;

// Waypoints, then track points, then the aircraft position when there is one: FitRoute frames
// exactly these.
std::vector<geo::GeoPoint> ScenePoints(const MapScene& scene) {
    std::vector<geo::GeoPoint> points = scene.route;
    points.insert(points.end(), scene.track.begin(), scene.track.end());
    if (scene.aircraft) points.push_back(scene.aircraft->position);
    return points;
}

}  // namespace

// In north up the stored up_deg is ignored, so a heading kept in the view has no effect until the
// orientation is track up.
double ShownUpDeg(const MapView& view) {
    return view.orientation == Orientation::kTrackUp ? view.up_deg : 0;
}

// The sine and cosine of the shown-up direction are taken once here, so each ToPixel and ToGeo
// costs only the plane projection and one rotation.
Projection::Projection(const MapView& view)
    : view_(view),
      sin_up_(std::sin(ShownUpDeg(view) * RAD_PER_DEG)),
      cos_up_(std::cos(ShownUpDeg(view) * RAD_PER_DEG)) {}

PixelPoint Projection::ToPixel(geo::GeoPoint point) const {
    const PlanePoint p = ToAzimuthalPlane(view_.centre, point);
    // Turned so that the direction shown up points up.
    const double right = p.east_nm * cos_up_ - p.north_nm * sin_up_;
    // Example, track up with up 90 degrees: a point 10 NM east gives right = 10·0 − 0·1 = 0 and up
    // = 10·1 + 0 = 10, so it is drawn straight above the middle.
    const double up = p.east_nm * sin_up_ + p.north_nm * cos_up_;
    // Pixel y grows downward, so up is subtracted: on an 800 by 600 map at 0.5 NM a pixel, 10 NM
    // up lands at (400, 300 − 20) = (400, 280).
    return {view_.width / 2.0 + right / view_.nm_per_pixel,
            view_.height / 2.0 - up / view_.nm_per_pixel};
}

std::vector<PixelPoint> Projection::ToPixels(const std::vector<geo::GeoPoint>& points) const {
    std::vector<PixelPoint> pixels;
    pixels.reserve(points.size());
    for (geo::GeoPoint point : points) pixels.push_back(ToPixel(point));
    return pixels;
}

geo::GeoPoint Projection::ToGeo(PixelPoint pixel) const {
    const double right = (pixel.x - view_.width / 2.0) * view_.nm_per_pixel;
    const double up = (view_.height / 2.0 - pixel.y) * view_.nm_per_pixel;
    // The rotation here is the transpose of ToPixel's, turning right and up back into east and
    // north before leaving the plane.
    return FromAzimuthalPlane(view_.centre,
                              {right * cos_up_ + up * sin_up_, -right * sin_up_ + up * cos_up_});
}

// Builds a Projection on every call; for many points, one Projection and ToPixels saves
// recomputing the sine and cosine.
PixelPoint Project(const MapView& view, geo::GeoPoint point) {
    return Projection(view).ToPixel(point);
}

geo::GeoPoint Unproject(const MapView& view, PixelPoint pixel) {
    return Projection(view).ToGeo(pixel);
}

MapView FitRoute(const MapScene& scene, int width, int height) {
    MapView view;
    view.width = width;
    view.height = height;
    const std::vector<geo::GeoPoint> points = ScenePoints(scene);
    // Without points the view keeps MapView's default centre and a zoom of 1 NM a pixel.
    if (points.empty()) return view;

    // The middle of the points' extent on a plane around a first guess, taken again as the
    // centre until the projection around it no longer moves it noticeably.
    view.centre = points.front();
    PlanePoint low, high;
    // Four rounds, no more: each recentres on the middle of the bounding box measured on the plane
    // around the previous centre, because that middle shifts when the plane's origin moves.
    for (int round = 0; round < 4; ++round) {
        low = high = ToAzimuthalPlane(view.centre, points.front());
        for (geo::GeoPoint p : points) {
            const PlanePoint q = ToAzimuthalPlane(view.centre, p);
            low = {std::min(low.east_nm, q.east_nm), std::min(low.north_nm, q.north_nm)};
            high = {std::max(high.east_nm, q.east_nm), std::max(high.north_nm, q.north_nm)};
        }
        view.centre = FromAzimuthalPlane(view.centre, {(low.east_nm + high.east_nm) / 2,
                                                       (low.north_nm + high.north_nm) / 2});
    }
    // The half extents are the largest absolute offsets from the final centre, so a box that is
    // still slightly lopsided is fully covered.
    double half_east = 0, half_north = 0;
    for (geo::GeoPoint p : points) {
        const PlanePoint q = ToAzimuthalPlane(view.centre, p);
        half_east = std::max(half_east, std::fabs(q.east_nm));
        half_north = std::max(half_north, std::fabs(q.north_nm));
    }
    // The title band is kept clear at the top and, so that the centre stays in the middle,
    // at the bottom too.
    const double room_x = std::max(width / 2.0 - kFitMarginPx, 1.0);
    const double room_y =
        std::max(height / 2.0 - kFitMarginPx - style::TitleBandHeight(scene), 1.0);
    // The tighter axis decides: on 800 by 600 without a title the room is 352 by 252 pixels, so
    // half extents of 100 NM east and 30 NM north give max(0.284, 0.119) ≈ 0.284 NM a pixel.
    view.nm_per_pixel = std::clamp(std::max(half_east / room_x, half_north / room_y),
                                   kMinNmPerPixel, kMaxNmPerPixel);
    return view;
}

double FitRouteFromAnyPoint(const MapScene& scene, int width, int height) {
    // Clamped again because doubling a zoom near kMaxNmPerPixel would exceed it.
    return std::min(2 * FitRoute(scene, width, height).nm_per_pixel, kMaxNmPerPixel);
}

MapView Zoomed(const MapView& view, double factor) {
    MapView zoomed = view;
    // Skipping zero and negative factors avoids a division by zero and a zoom of the wrong sign.
    if (factor > 0) {
        zoomed.nm_per_pixel =
            std::clamp(view.nm_per_pixel / factor, kMinNmPerPixel, kMaxNmPerPixel);
    }
    return zoomed;
}

}  // namespace moving_map
