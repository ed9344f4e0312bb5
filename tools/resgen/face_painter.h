// Paints the whole face in one state: which key is pressed, which lamp is lit, where the data
// selector and the AUTO/MAN lever stand (or neither drawn, as on the plain face). Every bitmap
// of the unit is a crop of one such painting, so each image matches the face around it.
#pragma once

#include <string_view>

#include "canvas.h"
#include "text.h"

enum class Selector { None, Pos, Wpt, HdgTime, DisGs };
enum class Lever { None, Auto, Man };

struct FaceState {
    std::string_view pressed_key;  // a key name of kKeys, or empty
    std::string_view lit;          // "hold_lamp", a lamp of kLamps, "set" or "last_wpt", or empty
    Selector selector = Selector::None;
    Lever lever = Lever::None;
};

// Only the part inside `clip` is painted; the painting there does not depend on the clip.
Canvas PaintFace(const Font& font, const FaceState& state, const Box& clip);
