// The part every element record of the INS chain builds the same way from its face-table row:
// kind, name, bitmap, position, size, image flags and the child list that links it to the
// next element. Used in constant initialisation only.
#pragma once

#include "panel/ins_elements.h"

// Element Ek's child list: the next element, or none for the last.
constexpr ElementHeader* const* InsChildList(int k) {
    return k + 1 < INS_ELEMENT_COUNT ? ins_child_lists[k].data() : nullptr;
}

constexpr ElementHeader FaceHeader(const FaceElement& row, ElementHeader* const* children) {
    ElementHeader header{};
    header.kind = row.kind;
    header.name = row.name;
    header.resource_id = row.bitmap;
    header.position = row.position;
    header.size = row.size;
    header.image_flags = row.image_flags;
    header.children = children;
    return header;
}

constexpr ElementHeader InsHeader(int k) {
    return FaceHeader(FACE_ELEMENTS[k], InsChildList(k));
}
