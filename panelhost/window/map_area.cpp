/*
 * Builds a map scene from the unit's route, its TO waypoint, the aircraft and the track flown,
 * sets a view centred on the aircraft, and has the map library draw it clipped to the box. Zoomed
 * asks the same library for the scale after a wheel step, using a view that carries only the
 * scale.
 */
#include "panelhost/window/map_area.h"

#include "panelhost/map/draw_map.h"
#include "panelhost/map/map_view.h"

namespace window {

void MapArea::Draw(cairo_t* cr, const MapInputs& inputs, MapSettings& settings,
                   const PixelBox& box) {
    moving_map::MapScene scene;
    for (const fly::Waypoint& waypoint : *inputs.waypoints) {
        scene.route.push_back({waypoint.lat_deg, waypoint.lon_deg});
    }
    // to_wpt is 1-based and the scene index 0-based: to_wpt 3 on a five-waypoint route gives index
    // 2, while 0 or a number past the route's end gives -1, no TO waypoint.
    scene.to_index = inputs.to_wpt >= 1 && inputs.to_wpt <= static_cast<int>(scene.route.size())
                         ? inputs.to_wpt - 1
                         : -1;
    scene.aircraft = moving_map::AircraftMark{{inputs.aircraft.lat_deg, inputs.aircraft.lon_deg},
                                              inputs.heading_true_deg};
    for (const MapPoint& point : *inputs.track) scene.track.push_back({point.lat_deg, point.lon_deg});

    // The fitted zoom is stored in settings, so it is computed once and later draws keep it, or
    // the wheel's choice, instead of refitting as the aircraft moves; with no route and no zoom,
    // 1.0 nm per pixel is drawn but not kept.
    if (!settings.nm_per_pixel && !scene.route.empty()) {
        settings.nm_per_pixel = moving_map::FitRoute(scene, box.width, box.height).nm_per_pixel;
    }
    moving_map::MapView view;
    view.centre = scene.aircraft->position;
    view.nm_per_pixel = settings.nm_per_pixel.value_or(1.0);
    view.orientation = settings.track_up ? moving_map::Orientation::kTrackUp
                                         : moving_map::Orientation::kNorthUp;
    view.up_deg = inputs.track_true_deg;
    view.width = box.width;
    view.height = box.height;

    // Save and restore keep the translation and clip from reaching whatever the caller draws next
    // on the same context.
    cairo_save(cr);
    cairo_translate(cr, box.x, box.y);
    cairo_rectangle(cr, 0, 0, box.width, box.height);
    cairo_clip(cr);
    moving_map::DrawMap(cr, fonts_, scene, view);
    cairo_restore(cr);
}

// Only the scale is set; the library's stepped scale is taken from the result.
double MapArea::Zoomed(double nm_per_pixel, double factor) {
    moving_map::MapView view;
    view.nm_per_pixel = nm_per_pixel;
    return moving_map::Zoomed(view, factor).nm_per_pixel;
}

}  // namespace window
