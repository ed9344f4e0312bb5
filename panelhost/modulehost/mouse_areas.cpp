// Hit tests on mouse-area lists, and the face's controls by name.
#include "panelhost/modulehost/mouse_areas.h"

#include <string>

#include "host/panel_interface.h"
#include "panel/face_table.h"

namespace {

// A malformed list without an end mark is not followed further than this.
constexpr int kMostAreas = 4096;

// The box is half open: with x 23 and width 42, points at x 23 to 64 are inside and x 65 is not.
bool Contains(const PixelBox& box, PixelPoint point) {
    return point.x >= box.x && point.y >= box.y && point.x < box.x + box.width &&
           point.y < box.y + box.height;
}

}  // namespace

const MouseArea* HitTest(const MouseArea* list, PixelPoint point) {
    if (list == nullptr) return nullptr;
    const MouseArea* parent_hit = nullptr;
    // The walk stops at the end mark, or after kMostAreas entries when a list has none.
    for (int i = 0; i < kMostAreas && list[i].kind != MOUSE_AREA_END_LIST; ++i) {
        const MouseArea& area = list[i];
        // An area without an operation can never take a click, even when its box contains the
        // point.
        if (area.operation == nullptr || !Contains(area.box, point)) continue;
        // The first child that contains the point wins at once, so a child beats a parent wherever
        // the parent stands in the list. Among parents, only the first one that contains the point
        // is kept.
        if (area.kind == MOUSE_AREA_CHILD) return &area;
        if (area.kind == MOUSE_AREA_PARENT && parent_hit == nullptr) parent_hit = &area;
    }
    return parent_hit;
}

std::optional<PixelPoint> ControlCentre(std::string_view control) {
    const int row = FindFaceMouseAreaRow(control);
    // An unknown name gives an empty result instead of an index into the table.
    if (row == NO_FACE_ROW) return std::nullopt;
    return BoxCentre(FACE_MOUSE_AREAS[row].box);
}

bool ControlRepeats(std::string_view control) {
    const int row = FindFaceMouseAreaRow(control);
    return row != NO_FACE_ROW && (FACE_MOUSE_AREAS[row].mouse_flags & MOUSE_REPEAT) != 0;
}

std::optional<std::string_view> ControlAt(PixelPoint point) {
    // When boxes overlap, the first row in table order that contains the point wins.
    for (const FaceMouseArea& area : FACE_MOUSE_AREAS) {
        if (Contains(area.box, point)) return area.control;
    }
    return std::nullopt;
}

namespace {

std::string JoinedControlNames(bool repeating_only) {
    std::string joined;
    for (const FaceMouseArea& area : FACE_MOUSE_AREAS) {
        if (repeating_only && (area.mouse_flags & MOUSE_REPEAT) == 0) continue;
        // A blank goes only between names, so an empty table joins to an empty string.
        if (!joined.empty()) joined += ' ';
        joined += area.control;
    }
    return joined;
}

}  // namespace

// The string is built once, on the first call, and is static, so the view returned stays valid for
// the program's life.
std::string_view ControlNames() {
    static const std::string names = JoinedControlNames(false);
    return names;
}

std::string_view RepeatingControlNames() {
    static const std::string names = JoinedControlNames(true);
    return names;
}
