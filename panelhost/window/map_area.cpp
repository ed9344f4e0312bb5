#include "panelhost/window/map_area.h"

namespace window {

// Until the map library is merged the area shows only its frame and a note.
void DrawMapArea(cairo_t* cr, const MapInputs&, const MapSettings&, const PixelBox& box) {
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_set_source_rgb(cr, 0.09, 0.11, 0.14);
    cairo_fill(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, box.height / 24.0);
    cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
    cairo_move_to(cr, box.x + box.width / 20.0, box.y + box.height / 2.0);
    cairo_show_text(cr, "moving map");
    cairo_restore(cr);
}

}  // namespace window
