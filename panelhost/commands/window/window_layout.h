// Where the face, the moving map and the status strip lie in a window of any size: the face at
// the largest whole-number scale of its pixels that fits, the map beside it taking the rest.
#pragma once

#include "host/elements.h"

namespace window {

inline constexpr int kMaxScale = 4;

struct WindowLayout {
    int scale;
    PixelBox face;
    PixelBox map;
    PixelBox strip;
    int width;
    int height;
};

// The window as it opens at a scale: the face, a square map as tall as it beside it, and the
// strip under both.
PixelSize OpeningSize(int scale);
// A window of any size: the face in the top-left corner at the largest scale from 1 to
// kMaxScale at which it, a map at least kMinMapWidth face pixels wide and the strip fit; the
// strip along the bottom of the whole window; the map right of the face, down to the strip.
// Scale 1 when even that does not fit (the window is then clipped).
WindowLayout LayoutForWindow(int width, int height);
inline constexpr int kMinMapWidth = 160;
// The layout of the window at its opening size.
WindowLayout LayoutAtScale(int scale);
// The smallest window worth laying out: the face at 1x with the narrowest map.
PixelSize SmallestWindow();
// The largest scale from 1 to kMaxScale whose opening size fits within a display's usable
// bounds; 0 when none does.
int LargestScaleFitting(int usable_width, int usable_height);
// The face point under a window point, or nothing outside the face.
bool FacePoint(const WindowLayout& layout, int x, int y, PixelPoint& face_point);

}  // namespace window
