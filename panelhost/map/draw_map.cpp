// The map's drawing order, and the map as a PNG file.
#include "panelhost/map/draw_map.h"

#include <memory>
#include <string>
#include <vector>

#include "panelhost/map/map_error.h"
#include "panelhost/map/map_graticule.h"
#include "panelhost/map/map_layers.h"
#include "panelhost/map/map_overlays.h"
#include "panelhost/map/map_paint.h"
#include "panelhost/map/map_steer.h"
#include "panelhost/map/map_style.h"

namespace moving_map {
namespace {

// Deleters that let unique_ptr destroy the surface and the context on every way out of
// WriteMapPng, including when DrawMap throws.
struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

}  // namespace

void DrawMap(cairo_t* cr, const MapFonts& fonts, const MapScene& scene, const MapView& view) {
    // This save is paired with the cairo_restore at the end, so the clip, antialiasing, colours
    // and line settings set by the layers do not outlive the call.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, view.width, view.height);
    cairo_clip(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    SetColour(cr, style::kBackground);
    cairo_paint(cr);

    // The layers are drawn back to front, each covering the ones before: the graticule lies under
    // the legs, track and waypoints, and the aircraft lies over them. The title band, north arrow,
    // scale bar, legend and steer marks come last, over the map.
    const Projection projection(view);
    // The overlay boxes are found before anything is drawn, so that graticule labels can keep
    // clear of them. The same boxes also go to DrawSteerMarker.
    const std::vector<Box> overlays = OverlayBoxes(cr, view, scene, fonts);
    DrawGraticule(cr, view, projection, fonts, style::TitleBandHeight(scene), overlays);
    DrawLegs(cr, view, projection, scene);
    DrawTrack(cr, view, projection, scene);
    DrawSteerLine(cr, view, projection, scene);
    DrawWaypoints(cr, view, projection, scene, fonts);
    DrawAircraft(cr, view, projection, scene);
    DrawTitleBand(cr, view, scene, fonts);
    DrawNorthArrow(cr, view, scene, fonts);
    DrawScaleBar(cr, view, fonts);
    DrawLegend(cr, view, scene, fonts);
    DrawSteerMarker(cr, view, projection, scene, fonts, overlays);
    DrawSteerEdgeArrow(cr, view, projection, scene, fonts);
    cairo_restore(cr);
    // Cairo keeps an error in the context instead of failing each call, so this one check after
    // drawing catches a failure in any layer.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        throw MapError(std::string("drawing the map: ") + cairo_status_to_string(cairo_status(cr)));
    }
}

void WriteMapPng(const MapScene& scene, const MapView& view, const std::filesystem::path& file) {
    const MapFonts fonts;
    const std::unique_ptr<cairo_surface_t, SurfaceRelease> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, view.width, view.height));
    const std::unique_ptr<cairo_t, ContextRelease> cr(cairo_create(surface.get()));
    DrawMap(cr.get(), fonts, scene, view);
    // The surface is flushed before the PNG is written, so all the drawing has reached its pixels.
    cairo_surface_flush(surface.get());
    const cairo_status_t status = cairo_surface_write_to_png(surface.get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw MapError(file.string() + ": cannot write the map picture (" +
                       cairo_status_to_string(status) + ")");
    }
}

}  // namespace moving_map
