// The moving map beside the face: its scene built from the session, drawn and kept between
// frames.
#include "panelhost/commands/window/map_area.h"

#include "panelhost/map/draw_map.h"
#include "panelhost/map/map_view.h"

namespace window {

MapArea::MapArea() = default;

MapArea::~MapArea() {
    if (picture_ != nullptr) cairo_surface_destroy(picture_);
}

void MapArea::Draw(cairo_t* cr, const MapInputs& inputs, MapSettings& settings,
                   const PixelBox& box, int scale, double now_s) {
    if (box.width <= 0 || box.height <= 0) return;
    const Drawn now{inputs.waypoints->size(), inputs.to_wpt, inputs.steer_point.has_value(),
                    settings.nm_per_pixel, settings.track_up, box.width, box.height, scale};
    if (!drawn_ || !(*drawn_ == now) || now_s - drawn_at_s_ >= kRedrawSeconds) {
        Redraw(inputs, settings, box, scale);
        drawn_ = Drawn{now.waypoints, now.to_wpt, now.steering, settings.nm_per_pixel,
                       now.track_up, box.width, box.height, scale};
        drawn_at_s_ = now_s;
    }
    cairo_save(cr);
    cairo_set_source_surface(cr, picture_, box.x, box.y);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_fill(cr);
    cairo_restore(cr);
}

void MapArea::Redraw(const MapInputs& inputs, MapSettings& settings, const PixelBox& box,
                     int scale) {
    // The map's own pixels, each `scale` of the window's wide; a part of one at the right or
    // bottom edge is cut off.
    const int width = (box.width + scale - 1) / scale;
    const int height = (box.height + scale - 1) / scale;
    moving_map::MapScene scene;
    scene.route.assign(inputs.waypoints->begin(), inputs.waypoints->end());
    scene.to_index = inputs.to_wpt >= 1 && inputs.to_wpt <= static_cast<int>(scene.route.size())
                         ? inputs.to_wpt - 1
                         : -1;
    scene.aircraft = moving_map::AircraftMark{inputs.aircraft, inputs.heading_true_deg};
    scene.track = *inputs.track;
    scene.steer_point = inputs.steer_point;

    if (!settings.nm_per_pixel && !scene.route.empty()) {
        settings.nm_per_pixel = moving_map::FitRouteFromAnyPoint(scene, width, height);
    }
    moving_map::MapView view;
    view.centre = scene.aircraft->position;
    view.nm_per_pixel = settings.nm_per_pixel.value_or(1.0);
    view.orientation = settings.track_up ? moving_map::Orientation::kTrackUp
                                         : moving_map::Orientation::kNorthUp;
    view.up_deg = inputs.track_true_deg;
    view.width = width;
    view.height = height;

    if (picture_ == nullptr || cairo_image_surface_get_width(picture_) != box.width ||
        cairo_image_surface_get_height(picture_) != box.height) {
        if (picture_ != nullptr) cairo_surface_destroy(picture_);
        picture_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, box.width, box.height);
    }
    cairo_t* cr = cairo_create(picture_);
    cairo_scale(cr, scale, scale);
    moving_map::DrawMap(cr, fonts_, scene, view);
    cairo_destroy(cr);
}

double MapArea::Zoomed(double nm_per_pixel, double factor) {
    moving_map::MapView view;
    view.nm_per_pixel = nm_per_pixel;
    return moving_map::Zoomed(view, factor).nm_per_pixel;
}

}  // namespace window
