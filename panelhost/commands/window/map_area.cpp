// The moving map beside the face: its scene built from the session, drawn and kept between
// frames.
#include "panelhost/commands/window/map_area.h"

#include "panelhost/map/draw_map.h"
#include "panelhost/map/map_view.h"

namespace window {

MapArea::MapArea() = default;

MapArea::~MapArea() {
    // Copying is deleted, so this object alone owns picture_ and destroys it once; it stays null
    // until the first Redraw.
    if (picture_ != nullptr) cairo_surface_destroy(picture_);
}

namespace {

// The inputs' waypoints and track pointers are dereferenced here, so both must be non-null.
MapShown Shown(const MapInputs& inputs, const MapSettings& settings, const PixelBox& box,
               int scale) {
    MapShown shown;
    shown.route.assign(inputs.waypoints->begin(), inputs.waypoints->end());
    shown.to_wpt = inputs.to_wpt;
    shown.steer_point = inputs.steer_point;
    shown.aircraft = inputs.aircraft;
    shown.heading_true_deg = inputs.heading_true_deg;
    shown.track_true_deg = inputs.track_true_deg;
    // Only the track's length and last point are compared, not every sample, so a growing track is
    // noticed cheaply.
    shown.track_points = inputs.track->size();
    if (!inputs.track->empty()) shown.last_track_point = inputs.track->back().position;
    // With no zoom chosen or fitted yet, the comparison uses 1 nm per pixel, the same value Redraw
    // draws with.
    shown.nm_per_pixel = settings.nm_per_pixel.value_or(1.0);
    shown.track_up = settings.track_up;
    shown.width = box.width;
    shown.height = box.height;
    shown.scale = scale;
    return shown;
}

}  // namespace

bool MapArea::Update(const MapInputs& inputs, MapSettings& settings, const PixelBox& box,
                     int scale, double now_s) {
    // An empty box leaves the kept picture and the last drawn state as they were.
    if (box.width <= 0 || box.height <= 0) return false;
    MapShown now = Shown(inputs, settings, box, scale);
    // The first call always draws, because drawn_ is empty until then.
    if (drawn_ && !MapWantsRedraw(*drawn_, now, now_s - drawn_at_s_)) return false;
    Redraw(inputs, settings, box, scale);
    // The zoom as drawn: the one fitted to the route when none was chosen.
    now.nm_per_pixel = settings.nm_per_pixel.value_or(1.0);
    // The stored zoom now matches what settings will hold on the next call, so the fit alone does
    // not trigger a second redraw.
    drawn_ = std::move(now);
    drawn_at_s_ = now_s;
    return true;
}

void MapArea::Paint(cairo_t* cr, const PixelBox& box) const {
    // Before the first draw there is no picture, and nothing is painted.
    if (picture_ == nullptr || box.width <= 0 || box.height <= 0) return;
    cairo_save(cr);
    // The picture's pixel (0,0) is placed at the box's corner, and the rectangle limits the fill
    // to the box.
    cairo_set_source_surface(cr, picture_, box.x, box.y);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_fill(cr);
    cairo_restore(cr);
}

void MapArea::Draw(cairo_t* cr, const MapInputs& inputs, MapSettings& settings,
                   const PixelBox& box, int scale, double now_s) {
    // Update's result is ignored: Paint shows the kept picture whether or not it was drawn again.
    Update(inputs, settings, box, scale, now_s);
    Paint(cr, box);
}

void MapArea::Redraw(const MapInputs& inputs, MapSettings& settings, const PixelBox& box,
                     int scale) {
    // The map's own pixels, each `scale` of the window's wide; a part of one at the right or
    // bottom edge is cut off.
    const int width = (box.width + scale - 1) / scale;
    // Ceiling division: a box 301 wide at scale 2 gives 151 map pixels, and half of the last one
    // falls outside the picture.
    const int height = (box.height + scale - 1) / scale;
    moving_map::MapScene& scene = scene_;
    scene.route.assign(inputs.waypoints->begin(), inputs.waypoints->end());
    // to_wpt is 1-based: on a 5-point route, to_wpt 3 marks index 2, while 0 or 6 gives -1 and no
    // TO mark.
    scene.to_index = inputs.to_wpt >= 1 && inputs.to_wpt <= static_cast<int>(scene.route.size())
                         ? inputs.to_wpt - 1
                         : -1;
    scene.aircraft = moving_map::AircraftMark{inputs.aircraft, inputs.heading_true_deg};
    TakeTrack(*inputs.track);
    scene.steer_point = inputs.steer_point;

    // The fit happens only while no zoom is set, so later redraws keep it. With an empty route the
    // zoom stays unset and 1 nm per map pixel is drawn.
    if (!settings.nm_per_pixel && !scene.route.empty()) {
        settings.nm_per_pixel = moving_map::FitRouteFromAnyPoint(scene, width, height);
    }
    moving_map::MapView view;
    // The view is centred on the aircraft just put in the scene, which keeps the aircraft in the
    // middle of the map.
    view.centre = scene.aircraft->position;
    view.nm_per_pixel = settings.nm_per_pixel.value_or(1.0);
    view.orientation = settings.track_up ? moving_map::Orientation::kTrackUp
                                         : moving_map::Orientation::kNorthUp;
    view.up_deg = inputs.track_true_deg;
    view.width = width;
    view.height = height;

    // The picture is sized in window pixels and made anew only when the box changes size.
    if (picture_ == nullptr || cairo_image_surface_get_width(picture_) != box.width ||
        cairo_image_surface_get_height(picture_) != box.height) {
        if (picture_ != nullptr) cairo_surface_destroy(picture_);
        picture_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, box.width, box.height);
    }
    cairo_t* cr = cairo_create(picture_);
    // Drawing in map pixels scaled by `scale` makes lines and text grow with the face, and width
    // times scale covers the whole box.
    cairo_scale(cr, scale, scale);
    moving_map::DrawMap(cr, fonts_, scene, view);
    cairo_destroy(cr);
}

void MapArea::TakeTrack(const std::vector<flight::TrackSample>& track) {
    // The track only grows, but for the times it thins itself: then its samples are taken anew.
    if (track_taken_ > track.size() ||
        (track_taken_ > 0 && track[track_taken_ - 1].time_s != taken_end_s_)) {
        // The scene is rebuilt when the track is shorter than what was taken (for example 20000
        // samples thinned to 10000), or when the last taken sample no longer has the time
        // remembered for it.
        scene_.track.clear();
        track_taken_ = 0;
    }
    for (; track_taken_ < track.size(); ++track_taken_) {
        scene_.track.push_back(track[track_taken_].position);
    }
    // Remembering the last sample's time lets the next call tell a track that was thinned to an
    // equal or greater length from one that only grew.
    if (track_taken_ > 0) taken_end_s_ = track[track_taken_ - 1].time_s;
}

// Only the zoom of the view is set, because only the nm_per_pixel of moving_map::Zoomed's result
// is read.
double MapArea::Zoomed(double nm_per_pixel, double factor) {
    moving_map::MapView view;
    view.nm_per_pixel = nm_per_pixel;
    return moving_map::Zoomed(view, factor).nm_per_pixel;
}

}  // namespace window
