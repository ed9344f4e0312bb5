/*
 * Draws route.png in a fixed 1200 by 900 picture. WriteRouteMap fits one projection to the track
 * and the waypoints and loads the label font at two sizes. It then paints in layers: graticule,
 * great-circle legs, track, numbered waypoints, and last the title band, which covers whatever was
 * drawn in the top 90 rows. MapProjection is north up, with east-west distances multiplied by the
 * cosine of the middle latitude. Every drawer shares that projection and writes into one Raster.
 */
#include "panelhost/fly/route_map.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>
#include <algorithm>
#include <cmath>

#include "panelhost/fly/flight_stats.h"
#include "panelhost/fly/raster.h"

namespace fly {
namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 900;
constexpr int kMargin = 50;
constexpr int kTitleBand = 90;
constexpr double kDegToRad = std::numbers::pi / 180;
constexpr const char* kDegree = "\u00B0";   // UTF-8

constexpr Rgba kBackground{250, 250, 246};
constexpr Rgba kGrid{225, 225, 218};
constexpr Rgba kLeg{110, 150, 225};
constexpr Rgba kTrack{215, 40, 30};
constexpr Rgba kWaypoint{20, 20, 20};
constexpr Rgba kText{25, 25, 25};

// Maps latitude and longitude to pixels.
class MapProjection {
public:
    // The scale is the smaller of the two fits, so the route fills one direction and is centred in
    // the other. Spans are floored at 0.001 degree to avoid dividing by zero for a single point or
    // a due-north route. Example at latitude 60: 10 degrees of longitude count as 5 and give
    // 1100/5 = 220 px per degree. 4 degrees of latitude give 710/4 = 177.5, so 177.5 is used.
    explicit MapProjection(const std::vector<TrackPoint>& points) {
        double south = 90, north = -90, west = 180, east = -180;
        for (const TrackPoint& p : points) {
            south = std::min(south, p.lat_deg);
            north = std::max(north, p.lat_deg);
            west = std::min(west, p.lon_deg);
            east = std::max(east, p.lon_deg);
        }
        mid_lat_ = (south + north) / 2;
        mid_lon_ = (west + east) / 2;
        x_scale_ = std::cos(mid_lat_ * kDegToRad);
        const double span_x = std::max((east - west) * x_scale_, 1e-3);
        const double span_y = std::max(north - south, 1e-3);
        const double room_x = kWidth - 2.0 * kMargin;
        const double room_y = kHeight - 2.0 * kMargin - kTitleBand;
        pixels_per_deg_ = std::min(room_x / span_x, room_y / span_y);
        centre_x_ = kWidth / 2.0;
        // The vertical centre is the middle of the area below the title band: 90 + 810/2 = 495.
        centre_y_ = kTitleBand + (kHeight - kTitleBand) / 2.0;
    }
    double X(double lon) const {
        return centre_x_ + (lon - mid_lon_) * x_scale_ * pixels_per_deg_;
    }
    double Y(double lat) const { return centre_y_ - (lat - mid_lat_) * pixels_per_deg_; }
    // LonAt and LatAt invert X and Y, which lets the graticule find the degrees at the picture's
    // edges.
    double LonAt(double x) const {
        return mid_lon_ + (x - centre_x_) / (x_scale_ * pixels_per_deg_);
    }
    double LatAt(double y) const { return mid_lat_ - (y - centre_y_) / pixels_per_deg_; }
    // Pixels per nautical mile north-south at the middle latitude.
    double PixelsPerNm() const {
        // Takes the geodesic distance of one degree of latitude centred on the middle of the map,
        // so the scale bar follows the ellipsoid there.
        const double nm_per_deg =
            GeodesicDistanceNm(mid_lat_ - 0.5, mid_lon_, mid_lat_ + 0.5, mid_lon_);
        return pixels_per_deg_ / nm_per_deg;
    }

private:
    double mid_lat_, mid_lon_, x_scale_, pixels_per_deg_, centre_x_, centre_y_;
};

// Returns the largest listed step that is not above at_most, or 1 when at_most is below 1. For
// example, 88 gives 50.
double NiceLength(double at_most) {
    double nice = 1;
    for (double step : {1.0, 2.0, 5.0, 10.0, 20.0, 25.0, 50.0, 100.0, 200.0, 500.0, 1000.0}) {
        if (step <= at_most) nice = step;
    }
    return nice;
}

void DrawGraticule(Raster& raster, const MapProjection& map, const Font& font) {
    const double west = map.LonAt(0), east = map.LonAt(kWidth);
    const double north = map.LatAt(kTitleBand), south = map.LatAt(kHeight);
    const double span = std::max(east - west, north - south);
    // The grid spacing follows the larger visible span in degrees: above 20 gives 5, above 10
    // gives 2, above 4 gives 1, and anything else 0.5. Labels show a decimal only for the
    // half-degree step.
    const double step = span > 20 ? 5 : span > 10 ? 2 : span > 4 ? 1 : 0.5;
    // Starts at the first multiple of step at or east of the left edge. Meridians run from the
    // title band down.
    for (double lon = std::ceil(west / step) * step; lon <= east; lon += step) {
        const double x = map.X(lon);
        raster.Line(x, kTitleBand, x, kHeight, 1, kGrid);
        char label[32];
        // Prints the absolute value with a hemisphere letter, so -2.5 at step 0.5 prints 2.5°W.
        // Zero gets E or N.
        std::snprintf(label, sizeof label, "%.*f%s%c", step < 1 ? 1 : 0, std::fabs(lon), kDegree,
                      lon < 0 ? 'W' : 'E');
        font.Draw(raster, x + 3, kHeight - 6, label, {150, 150, 140});
    }
    for (double lat = std::ceil(south / step) * step; lat <= north; lat += step) {
        const double y = map.Y(lat);
        raster.Line(0, y, kWidth, y, 1, kGrid);
        char label[32];
        std::snprintf(label, sizeof label, "%.*f%s%c", step < 1 ? 1 : 0, std::fabs(lat), kDegree,
                      lat < 0 ? 'S' : 'N');
        font.Draw(raster, 4, static_cast<int>(y) - 3, label, {150, 150, 140});
    }
}

void DrawLegs(Raster& raster, const MapProjection& map, const std::vector<Waypoint>& route) {
    const auto& geodesic = GeographicLib::Geodesic::WGS84();
    // Each leg is drawn as 64 straight pieces along the WGS84 geodesic, so long legs curve on the
    // map as a great circle does. A route with fewer than two waypoints draws no leg.
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        const GeographicLib::GeodesicLine line = geodesic.InverseLine(
            route[i].lat_deg, route[i].lon_deg, route[i + 1].lat_deg, route[i + 1].lon_deg);
        constexpr int kSamples = 64;
        double px = map.X(route[i].lon_deg), py = map.Y(route[i].lat_deg);
        for (int s = 1; s <= kSamples; ++s) {
            double lat = 0, lon = 0;
            line.Position(line.Distance() * s / kSamples, lat, lon);
            const double x = map.X(lon), y = map.Y(lat);
            raster.Line(px, py, x, y, 4, kLeg);
            px = x;
            py = y;
        }
    }
}

void DrawTrack(Raster& raster, const MapProjection& map, const std::vector<TrackPoint>& track) {
    if (track.empty()) return;
    double px = map.X(track.front().lon_deg), py = map.Y(track.front().lat_deg);
    for (const TrackPoint& p : track) {
        const double x = map.X(p.lon_deg), y = map.Y(p.lat_deg);
        // Points less than 2 px from the last drawn point are skipped, so dense samples do not
        // stack tiny segments. The last point is never skipped, so the line ends where the track
        // ends.
        if (std::hypot(x - px, y - py) < 2 && &p != &track.back()) continue;
        raster.Line(px, py, x, y, 1.8, kTrack);
        px = x;
        py = y;
    }
}

void DrawWaypoints(Raster& raster, const MapProjection& map, const std::vector<Waypoint>& route,
                   const Font& font) {
    for (std::size_t i = 0; i < route.size(); ++i) {
        const double x = map.X(route[i].lon_deg), y = map.Y(route[i].lat_deg);
        // A black disc under a white one makes a ring. The 1-based number sits up and to the right
        // on a white box, which is the measured label width plus 2 px on each side.
        raster.Disc(x, y, 6, kWaypoint);
        raster.Disc(x, y, 3.5, {255, 255, 255});
        const std::string label = std::to_string(i + 1);
        const int w = font.TextWidth(label);
        raster.Rect(static_cast<int>(x) + 8, static_cast<int>(y) - 26, static_cast<int>(x) + 12 + w,
                    static_cast<int>(y) - 8, {255, 255, 255});
        font.Draw(raster, x + 10, static_cast<int>(y) - 11, label, kText);
    }
}

// Legend and scale bar in the title band, so that they never hide a part of the route.
void DrawTitleBand(Raster& raster, const RouteMapInput& input, const MapProjection& map,
                   const Font& title_font, const Font& font) {
    // Painted after the map, so its white fill hides any grid line, leg or track that reaches into
    // the top 90 rows.
    raster.Rect(0, 0, kWidth - 1, kTitleBand - 1, {255, 255, 255});
    raster.Line(0, kTitleBand - 0.5, kWidth, kTitleBand - 0.5, 1, kGrid);
    title_font.Draw(raster, 16, 30, input.title, kText);
    for (std::size_t i = 0; i < input.lines.size(); ++i) {
        font.Draw(raster, 16, 56 + 22 * static_cast<int>(i), input.lines[i], {90, 90, 90});
    }
    const int x = kWidth - 300;
    raster.Line(x, 20, x + 40, 20, 4, kLeg);
    font.Draw(raster, x + 52, 26, "route legs (great circle)", kText);
    raster.Line(x, 44, x + 40, 44, 1.8, kTrack);
    font.Draw(raster, x + 52, 50, "track flown", kText);

    // The scale bar aims at about 150 px. At 1.7 px per NM, 150/1.7 = 88 NM is rounded down to 50
    // NM, drawn 85 px long with end ticks.
    const double per_nm = map.PixelsPerNm();
    const double nm = NiceLength(150 / per_nm);
    const int length = static_cast<int>(std::lround(nm * per_nm));
    const int y = 70;
    raster.Rect(x, y, x + length, y + 4, kText);
    raster.Rect(x, y - 5, x + 1, y + 4, kText);
    raster.Rect(x + length - 1, y - 5, x + length, y + 4, kText);
    char label[48];
    std::snprintf(label, sizeof label, "%g NM   (north up)", nm);
    font.Draw(raster, x + length + 12, y + 6, label, kText);
}

}  // namespace

void WriteRouteMap(const RouteMapInput& input, const std::filesystem::path& file) {
    // The projection is fitted to the track and the waypoints together, so both fit inside the
    // margins.
    std::vector<TrackPoint> extent = input.track;
    for (const Waypoint& w : input.route) extent.push_back({w.lat_deg, w.lon_deg});
    const MapProjection map(extent);
    // Both fonts are loaded before drawing starts, so a missing font throws before the file is
    // written.
    const Font font(LabelFontPath(), 15);
    const Font title_font(LabelFontPath(), 22);
    Raster raster(kWidth, kHeight, kBackground);
    DrawGraticule(raster, map, font);
    DrawLegs(raster, map, input.route);
    DrawTrack(raster, map, input.track);
    DrawWaypoints(raster, map, input.route, font);
    DrawTitleBand(raster, input, map, title_font, font);
    raster.WritePng(file);
}

}  // namespace fly
