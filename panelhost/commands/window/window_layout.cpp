// The window's layout at any size, and the face point under a window point.
#include "panelhost/commands/window/window_layout.h"

#include <algorithm>

#include "panelhost/drawing/panel_picture.h"

namespace window {
namespace {

// The strip holds two lines of text, in face pixels.
constexpr int kStripHeight = 36;

// A scale fits when the face and the narrowest map fit side by side and the face and the strip fit
// one above the other.
bool ScaleFits(int scale, int width, int height) {
    return (kPanelWidth + kMinMapWidth) * scale <= width &&
           (kPanelHeight + kStripHeight) * scale <= height;
}

}  // namespace

// The width adds the face's height, which makes the map as wide as the face is tall: a square map.
PixelSize OpeningSize(int scale) {
    return {(kPanelWidth + kPanelHeight) * scale, (kPanelHeight + kStripHeight) * scale};
}

WindowLayout LayoutForWindow(int width, int height) {
    int scale = 1;
    while (scale < kMaxScale && ScaleFits(scale + 1, width, height)) ++scale;
    const int face_w = kPanelWidth * scale;
    const int face_h = kPanelHeight * scale;
    const int strip_h = kStripHeight * scale;
    // The strip hugs the window's bottom but never rises into the face; in a window too short for
    // both it starts below the face and is clipped.
    const int strip_y = std::max(face_h, height - strip_h);
    return {scale,
            {0, 0, face_w, face_h},
            {face_w, 0, std::max(0, width - face_w), strip_y},
            {0, strip_y, width, strip_h},
            width,
            height};
}

WindowLayout LayoutAtScale(int scale) {
    const PixelSize size = OpeningSize(scale);
    return LayoutForWindow(size.width, size.height);
}

PixelSize SmallestWindow() {
    return {kPanelWidth + kMinMapWidth, kPanelHeight + kStripHeight};
}

int LargestScaleFitting(int usable_width, int usable_height) {
    int best = 0;
    // Every scale is tried and the last one that fits is kept, so the result is the largest; 0
    // when none fits.
    for (int scale = 1; scale <= kMaxScale; ++scale) {
        const PixelSize size = OpeningSize(scale);
        if (size.width <= usable_width && size.height <= usable_height) best = scale;
    }
    return best;
}

bool FacePoint(const WindowLayout& layout, int x, int y, PixelPoint& face_point) {
    if (x < layout.face.x || y < layout.face.y || x >= layout.face.x + layout.face.width ||
        y >= layout.face.y + layout.face.height) {
        return false;
    }
    // Integer division gives the face pixel a window pixel lies in, so every window pixel of one
    // scaled face pixel maps to the same point.
    face_point = {(x - layout.face.x) / layout.scale, (y - layout.face.y) / layout.scale};
    return true;
}

}  // namespace window
