// The azimuthal equidistant projection of a map view, framing a scene and zooming.
#include "panelhost/map/map_view.h"

#include <GeographicLib/AzimuthalEquidistant.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <algorithm>
#include <cmath>

#include "host/angles.h"
#include "host/host_units.h"
#include "panelhost/map/map_style.h"

namespace moving_map {
namespace {

// East and north of the centre, in NM.
struct Plane {
    double east = 0;
    double north = 0;
};

Plane ToPlane(geo::GeoPoint centre, geo::GeoPoint point) {
    const GeographicLib::AzimuthalEquidistant projection(GeographicLib::Geodesic::WGS84());
    double x = 0, y = 0, azimuth = 0, scale = 0;
    projection.Forward(centre.lat_deg, centre.lon_deg, point.lat_deg, point.lon_deg, x, y,
                       azimuth, scale);
    return {x / METRES_PER_NM, y / METRES_PER_NM};
}

geo::GeoPoint FromPlane(geo::GeoPoint centre, Plane plane) {
    const GeographicLib::AzimuthalEquidistant projection(GeographicLib::Geodesic::WGS84());
    geo::GeoPoint point;
    double azimuth = 0, scale = 0;
    projection.Reverse(centre.lat_deg, centre.lon_deg, plane.east * METRES_PER_NM,
                       plane.north * METRES_PER_NM, point.lat_deg, point.lon_deg, azimuth, scale);
    return point;
}

std::vector<geo::GeoPoint> ScenePoints(const MapScene& scene) {
    std::vector<geo::GeoPoint> points = scene.route;
    points.insert(points.end(), scene.track.begin(), scene.track.end());
    if (scene.aircraft) points.push_back(scene.aircraft->position);
    return points;
}

}  // namespace

double ShownUpDeg(const MapView& view) {
    return view.orientation == Orientation::kTrackUp ? view.up_deg : 0;
}

Projection::Projection(const MapView& view)
    : view_(view),
      sin_up_(std::sin(ShownUpDeg(view) * RAD_PER_DEG)),
      cos_up_(std::cos(ShownUpDeg(view) * RAD_PER_DEG)) {}

PixelPoint Projection::ToPixel(geo::GeoPoint point) const {
    const Plane p = ToPlane(view_.centre, point);
    // Turned so that the direction shown up points up.
    const double right = p.east * cos_up_ - p.north * sin_up_;
    const double up = p.east * sin_up_ + p.north * cos_up_;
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
    return FromPlane(view_.centre,
                     {right * cos_up_ + up * sin_up_, -right * sin_up_ + up * cos_up_});
}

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
    if (points.empty()) return view;

    // The middle of the points' extent on a plane around a first guess, taken again as the
    // centre until the projection around it no longer moves it noticeably.
    view.centre = points.front();
    Plane low, high;
    for (int round = 0; round < 4; ++round) {
        low = high = ToPlane(view.centre, points.front());
        for (geo::GeoPoint p : points) {
            const Plane q = ToPlane(view.centre, p);
            low = {std::min(low.east, q.east), std::min(low.north, q.north)};
            high = {std::max(high.east, q.east), std::max(high.north, q.north)};
        }
        view.centre = FromPlane(view.centre, {(low.east + high.east) / 2,
                                              (low.north + high.north) / 2});
    }
    double half_east = 0, half_north = 0;
    for (geo::GeoPoint p : points) {
        const Plane q = ToPlane(view.centre, p);
        half_east = std::max(half_east, std::fabs(q.east));
        half_north = std::max(half_north, std::fabs(q.north));
    }
    // The title band is kept clear at the top and, so that the centre stays in the middle,
    // at the bottom too.
    const double room_x = std::max(width / 2.0 - kFitMarginPx, 1.0);
    const double room_y =
        std::max(height / 2.0 - kFitMarginPx - style::TitleBandHeight(scene), 1.0);
    view.nm_per_pixel = std::clamp(std::max(half_east / room_x, half_north / room_y),
                                   kMinNmPerPixel, kMaxNmPerPixel);
    return view;
}

double FitRouteFromAnyPoint(const MapScene& scene, int width, int height) {
    return std::min(2 * FitRoute(scene, width, height).nm_per_pixel, kMaxNmPerPixel);
}

MapView Zoomed(const MapView& view, double factor) {
    MapView zoomed = view;
    if (factor > 0) {
        zoomed.nm_per_pixel =
            std::clamp(view.nm_per_pixel / factor, kMinNmPerPixel, kMaxNmPerPixel);
    }
    return zoomed;
}

}  // namespace moving_map
