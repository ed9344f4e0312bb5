// Where the face, the map and the strip lie at a scale, and the face point under a window point.
#include "panelhost/commands/window/window_layout.h"

#include "panelhost/drawing/panel_picture.h"

namespace window {
namespace {

// The map is square, as tall as the face; the strip holds two lines of text.
constexpr int kStripHeight = 36;

}  // namespace

WindowLayout LayoutAtScale(int scale) {
    const int face_w = kPanelWidth * scale;
    const int face_h = kPanelHeight * scale;
    const int strip_h = kStripHeight * scale;
    return {scale,
            {0, 0, face_w, face_h},
            {face_w, 0, face_h, face_h},
            {0, face_h, face_w + face_h, strip_h},
            face_w + face_h,
            face_h + strip_h};
}

int ScaleForDisplay(int display_width, int display_height) {
    int best = 1;
    for (int scale = 2; scale <= 4; ++scale) {
        const WindowLayout layout = LayoutAtScale(scale);
        if (layout.width * 10 <= display_width * 9 && layout.height * 10 <= display_height * 9) {
            best = scale;
        }
    }
    return best;
}

bool FacePoint(const WindowLayout& layout, int x, int y, PixelPoint& face_point) {
    if (x < layout.face.x || y < layout.face.y || x >= layout.face.x + layout.face.width ||
        y >= layout.face.y + layout.face.height) {
        return false;
    }
    face_point = {(x - layout.face.x) / layout.scale, (y - layout.face.y) / layout.scale};
    return true;
}

}  // namespace window
