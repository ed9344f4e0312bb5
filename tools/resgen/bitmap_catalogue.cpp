// Every bitmap of the unit, from the face table: its id, its file name, the face state it is cut
// from and its box.
#include "bitmap_catalogue.h"

#include <stdexcept>
#include <string>

#include "face_layout.h"

namespace {

bool IsLitImage(std::string_view name) {
    if (name == kHoldLamp) return true;
    for (const LampLook& lamp : kLamps)
        if (lamp.lit_image == name) return true;
    for (const KeyLook& key : kKeys)
        if (!key.lit_image.empty() && key.lit_image == name) return true;
    return false;
}

template <typename Row, std::size_t N, typename Name>
bool Names(const Row (&rows)[N], Name name_of, std::string_view name) {
    for (const Row& row : rows)
        if (name_of(row) == name) return true;
    return false;
}

// The face state an image element is cut from: the plain face for the face itself, else the
// face with that key pressed, that lamp lit, or the knob or lever in that position.
FaceState StateOf(const FaceElement& row) {
    const std::string_view name = row.name;
    FaceState state;
    if (row.kind == ELEMENT_STATIC_IMAGE) return state;
    if (Names(kKeys, [](const KeyLook& k) { return k.pressed_image; }, name)) {
        state.pressed_key = name;
    } else if (IsLitImage(name)) {
        state.lit = name;
    } else if (Names(kKnobs, [](const PointerLook& p) { return p.image; }, name)) {
        state.knob = name;
    } else if (Names(kLevers, [](const PointerLook& p) { return p.image; }, name)) {
        state.lever = name;
    } else {
        throw std::logic_error("no painting for the element " + std::string(name));
    }
    return state;
}

}  // namespace

std::vector<BitmapEntry> BitmapCatalogue() {
    std::vector<BitmapEntry> all;
    for (const FaceElement& row : FACE_ELEMENTS)
        if (row.kind != ELEMENT_STRING)
            all.push_back({row.bitmap, row.name, StateOf(row), FaceElementBox(row)});
    all.push_back({UPDATE_MARKER.bitmap, UPDATE_MARKER.name, {}, FaceElementBox(UPDATE_MARKER)});
    return all;
}
