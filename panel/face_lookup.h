// Compile-time look-ups in the face table, and the checks that hold it together: rows in chain
// order, names and controls unique, every pressed image an element of the chain.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

#include "panel/face_table.h"

inline constexpr int FACE_ELEMENT_COUNT = static_cast<int>(std::size(FACE_ELEMENTS));
inline constexpr int FACE_MOUSE_AREA_COUNT = static_cast<int>(std::size(FACE_MOUSE_AREAS));

// Declared only: a look-up that reaches it at compile time fails to compile, naming it.
void NoFaceElementOfThatName();

// The chain index of the element of layout name `name`.
consteval int FaceElementIndex(std::string_view name) {
    const int row = FindFaceElementRow(name);
    if (row == NO_FACE_ROW) NoFaceElementOfThatName();
    return row;
}

// How many elements of the chain are of `kind`.
constexpr int FaceKindCount(ElementKind kind) {
    int count = 0;
    for (const FaceElement& row : FACE_ELEMENTS) count += row.kind == kind ? 1 : 0;
    return count;
}

// Where element Ek stands among the elements of its own kind, in chain order.
constexpr int FaceKindSlot(int k) {
    int slot = 0;
    for (int i = 0; i < k; ++i) slot += FACE_ELEMENTS[i].kind == FACE_ELEMENTS[k].kind ? 1 : 0;
    return slot;
}

namespace face_check {

constexpr bool RowsInChainOrder() {
    for (int k = 0; k < FACE_ELEMENT_COUNT; ++k)
        if (FACE_ELEMENTS[k].index != k) return false;
    return true;
}

constexpr bool NamesUnique() {
    for (int i = 0; i < FACE_ELEMENT_COUNT; ++i)
        for (int j = i + 1; j < FACE_ELEMENT_COUNT; ++j)
            if (std::string_view(FACE_ELEMENTS[i].name) == FACE_ELEMENTS[j].name) return false;
    return true;
}

constexpr bool ControlsUnique() {
    for (int i = 0; i < FACE_MOUSE_AREA_COUNT; ++i)
        for (int j = i + 1; j < FACE_MOUSE_AREA_COUNT; ++j)
            if (std::string_view(FACE_MOUSE_AREAS[i].control) == FACE_MOUSE_AREAS[j].control)
                return false;
    return true;
}

constexpr bool PressedImagesAreIcons() {
    for (const FaceMouseArea& area : FACE_MOUSE_AREAS) {
        if (area.pressed_image == nullptr) continue;
        bool found = false;
        for (const FaceElement& row : FACE_ELEMENTS)
            found = found ||
                    (row.kind == ELEMENT_ICON && area.pressed_image == std::string_view(row.name));
        if (!found) return false;
    }
    return true;
}

}  // namespace face_check

static_assert(face_check::RowsInChainOrder(), "FACE_ELEMENTS row k must be element Ek");
static_assert(face_check::NamesUnique(), "two elements share a layout name");
static_assert(face_check::ControlsUnique(), "two mouse areas share a control name");
static_assert(face_check::PressedImagesAreIcons(), "a pressed image names no icon element");
