// Where the face, the moving map and the status strip lie in the window, at a whole-number
// scale of the face's pixels.
#pragma once

#include "host/elements.h"

namespace window {

struct WindowLayout {
    int scale;
    PixelBox face;
    PixelBox map;
    PixelBox strip;
    int width;
    int height;
};

WindowLayout LayoutAtScale(int scale);
// The largest scale from 1 to 4 whose window fits within 90% of a display of this size; 1
// when none does.
int ScaleForDisplay(int display_width, int display_height);
// The face point under a window point, or nothing outside the face.
bool FacePoint(const WindowLayout& layout, int x, int y, PixelPoint& face_point);

}  // namespace window
