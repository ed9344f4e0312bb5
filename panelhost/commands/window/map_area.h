// The moving map beside the face: the unit's route with its TO waypoint, the aircraft, the
// track flown and where HOLD steers, centred on the aircraft, north up or track up, drawn by the
// map library.
#pragma once

#include <cairo.h>

#include <optional>
#include <vector>

#include "host/elements.h"
#include "panelhost/commands/window/map_redraw.h"
#include "panelhost/commands/window/unit_session.h"
#include "panelhost/flight/flight_session.h"
#include "panelhost/plan/plan_lines.h"
#include "panelhost/geo/geo_point.h"
#include "panelhost/map/map_fonts.h"
#include "panelhost/map/map_scene.h"

namespace window {

struct MapInputs {
    const std::vector<plan::Waypoint>* waypoints;   // the unit's waypoint file, in order
    int to_wpt;                                    // 1-based, 0 when none
    geo::GeoPoint aircraft;
    double heading_true_deg;
    double track_true_deg;                         // shown up in track up
    const std::vector<flight::TrackSample>* track;
    std::optional<geo::GeoPoint> steer_point;       // where HOLD steers; empty when it does not
};

struct MapSettings {
    std::optional<double> nm_per_pixel;   // empty: the zoom that shows the whole route from
                                          // anywhere on it
    bool track_up = false;
    bool zoomed_by_hand = false;          // by the wheel or the page keys: kept at any size
};

// The map is drawn into a picture of its own and kept there between frames; map_redraw.h says
// when it is drawn again. It is drawn at the face's scale, as a map of box / scale pixels
// magnified: its text, lines and marks grow with the face, and its zoom counts those pixels.
class MapArea {
public:
    MapArea();
    ~MapArea();
    MapArea(const MapArea&) = delete;
    MapArea& operator=(const MapArea&) = delete;

    // Draws the map for `box` at a whole-number `scale` into its picture when what it shows
    // calls for it, `now_s` being the real time in seconds. The first time a route is there
    // without a zoom chosen, the zoom at which the whole route shows with the aircraft anywhere
    // on it (moving_map::FitRouteFromAnyPoint) is kept in `settings`. True when it drew.
    bool Update(const MapInputs& inputs, MapSettings& settings, const PixelBox& box, int scale,
                double now_s);
    // Shows the map's picture in `box` of the context, as last drawn for that box.
    void Paint(cairo_t* cr, const PixelBox& box) const;
    // Update, then Paint.
    void Draw(cairo_t* cr, const MapInputs& inputs, MapSettings& settings, const PixelBox& box,
              int scale, double now_s);
    // The zoom after a wheel step: `factor` above 1 shows more detail.
    static double Zoomed(double nm_per_pixel, double factor);

private:
    void Redraw(const MapInputs& inputs, MapSettings& settings, const PixelBox& box, int scale);
    // Appends the samples of `track` the scene does not have yet.
    void TakeTrack(const std::vector<flight::TrackSample>& track);

    moving_map::MapFonts fonts_;
    moving_map::MapScene scene_;   // the track appended to as it grows
    std::size_t track_taken_ = 0;
    double taken_end_s_ = 0;       // the time of the last sample taken
    cairo_surface_t* picture_ = nullptr;
    std::optional<MapShown> drawn_;
    double drawn_at_s_ = 0;
};

}  // namespace window
