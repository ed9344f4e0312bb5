// Paints the whole face in one state: which key is pressed, which lamp is lit, where the data
// selector and the AUTO/MAN lever stand (or neither drawn, as on the plain face). Every bitmap
// of the unit is a crop of one such painting, so each image matches the face around it.
#pragma once

#include <string_view>

#include "canvas.h"
#include "text.h"

// Each part names an element of the face table, or is empty.
struct FaceState {
    std::string_view pressed_key;  // a key's pressed image (a key of kKeys)
    std::string_view lit;          // the HOLD lamp, a lamp of kLamps or a key's lit image
    std::string_view knob;         // a knob image of kKnobs
    std::string_view lever;        // a lever image of kLevers
};

// Only the part inside `clip` is painted; the painting there does not depend on the clip.
Canvas PaintFace(const Font& font, const FaceState& state, const PixelBox& clip);
