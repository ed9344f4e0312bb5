// Which part of the earth a map shows and how: the centre, the zoom, north up or track up, and
// the size in pixels; the projection between positions and pixels; framing and zooming.
//
// The projection is azimuthal equidistant around the centre on the WGS84 ellipsoid: distances
// and directions from the centre are true, so a point d NM from the centre lies
// d / nm_per_pixel pixels from the middle of the map, in its true direction turned by the
// direction shown up. Pixels count from the top-left corner, x right and y down.
#pragma once

#include <vector>

#include "panelhost/map/map_scene.h"

namespace moving_map {

enum class Orientation { kNorthUp, kTrackUp };

struct MapView {
    geo::GeoPoint centre;            // drawn in the middle of the map
    double nm_per_pixel = 1;         // zoom: nautical miles per pixel at the centre
    Orientation orientation = Orientation::kNorthUp;
    double up_deg = 0;               // true direction shown up in track up (e.g. the heading)
    int width = 0;                   // pixels
    int height = 0;
};

struct PixelPoint {
    double x = 0;
    double y = 0;
};

// The true direction shown up: up_deg in track up, 0 in north up.
double ShownUpDeg(const MapView& view);

// Position to pixel and back for one view. Built once per view, it projects cheaply.
class Projection {
public:
    explicit Projection(const MapView& view);
    PixelPoint ToPixel(geo::GeoPoint point) const;
    std::vector<PixelPoint> ToPixels(const std::vector<geo::GeoPoint>& points) const;
    geo::GeoPoint ToGeo(PixelPoint pixel) const;

private:
    MapView view_;
    double sin_up_;
    double cos_up_;
};

PixelPoint Project(const MapView& view, geo::GeoPoint point);
geo::GeoPoint Unproject(const MapView& view, PixelPoint pixel);

// A north-up view of width x height pixels that shows every waypoint, track point and the
// aircraft at least kFitMarginPx from the sides and below the title band. An empty scene gives
// a view of 0N 0E at 1 NM a pixel.
MapView FitRoute(const MapScene& scene, int width, int height);
constexpr int kFitMarginPx = 48;

// The zoom of a map that moves with the aircraft, centred on it: at it, every waypoint, track
// point and the aircraft lie on a north-up map of width x height pixels whichever of them the
// map is centred on. Twice FitRoute's, which frames them around their middle: the points'
// whole extent then fits in half the room, on either side of the centre. (FitRoute's margins
// take up the projection's difference between one centre and another.)
double FitRouteFromAnyPoint(const MapScene& scene, int width, int height);

// The same view zoomed in by `factor` (2: twice the detail; 0.5: twice the area) about its
// centre, as for a mouse wheel step. The zoom stays between kMinNmPerPixel and kMaxNmPerPixel;
// a factor of zero or less leaves the view as it is.
MapView Zoomed(const MapView& view, double factor);
constexpr double kMinNmPerPixel = 0.001;
constexpr double kMaxNmPerPixel = 50;

}  // namespace moving_map
