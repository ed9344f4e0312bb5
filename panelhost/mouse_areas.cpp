/*
 * Hit tests on mouse-area lists, and the centres of the display unit's face controls, taken from a
 * fixed table of named boxes in face pixels. HitTest walks a list up to its end mark and prefers a
 * child area over a parent area. ControlCentre searches kControls for an exact name match and
 * returns the box's centre. ControlNames returns a fixed string.
 */
#include "panelhost/mouse_areas.h"

#include <array>

namespace {

// A malformed list without an end mark is not followed further than this.
constexpr int kMostAreas = 4096;

bool Contains(const PixelBox& box, PixelPoint point) {
    return point.x >= box.x && point.y >= box.y && point.x < box.x + box.width &&
           point.y < box.y + box.height;
}

// This pairs a control's name with its box on the face.
struct Control {
    std::string_view name;
    PixelBox box;   // the control's area on the face
};

// This is the search order for ControlCentre; the first entry whose name matches wins.
constexpr std::array kControls = {
    Control{"PLAN", {0, 278, 29, 37}},      Control{"POS", {5, 158, 49, 33}},
    Control{"HOLD", {23, 59, 42, 42}},      Control{"SET", {70, 59, 42, 42}},
    Control{"INSERT", {119, 59, 62, 42}},   Control{"DIS_GS", {83, 220, 49, 33}},
    Control{"HDG_TIME", {4, 220, 49, 33}},  Control{"WPT", {83, 158, 49, 33}},
    Control{"LAST_WPT", {188, 59, 42, 42}}, Control{"MAN", {123, 259, 45, 21}},
    Control{"AUTO", {60, 259, 45, 21}},     Control{"CLEAR", {262, 255, 62, 42}},
    Control{"0", {188, 255, 42, 42}},       Control{"1", {188, 114, 42, 42}},
    Control{"2", {235, 114, 42, 42}},       Control{"3", {282, 114, 42, 42}},
    Control{"4", {188, 161, 42, 42}},       Control{"5", {235, 161, 42, 42}},
    Control{"6", {282, 161, 42, 42}},       Control{"7", {188, 208, 42, 42}},
    Control{"8", {235, 208, 42, 42}},       Control{"9", {282, 208, 42, 42}},
    Control{"WPT_INC", {138, 164, 42, 42}},
};

}  // namespace

const MouseArea* HitTest(const MouseArea* list, PixelPoint point) {
    if (list == nullptr) return nullptr;
    const MouseArea* parent_hit = nullptr;
    for (int i = 0; i < kMostAreas && list[i].kind != MOUSE_AREA_END_LIST; ++i) {
        const MouseArea& area = list[i];
        if (area.operation == nullptr || !Contains(area.box, point)) continue;
        // A child returns at once, and only the first parent that contains the point is kept, in
        // case no child does.
        if (area.kind == MOUSE_AREA_CHILD) return &area;
        if (area.kind == MOUSE_AREA_PARENT && parent_hit == nullptr) parent_hit = &area;
    }
    return parent_hit;
}

std::optional<PixelPoint> ControlCentre(std::string_view control) {
    for (const Control& entry : kControls) {
        if (entry.name == control) {
            // Integer halves: HOLD at {23, 59, 42, 42} gives (44, 80), and PLAN at {0, 278, 29,
            // 37} gives (14, 296).
            return PixelPoint{entry.box.x + entry.box.width / 2,
                              entry.box.y + entry.box.height / 2};
        }
    }
    return std::nullopt;
}

std::string_view ControlNames() {
    // The text is fixed rather than built from kControls, and it writes the digit keys as one
    // range, 0-9.
    return "PLAN POS WPT DIS_GS HDG_TIME AUTO MAN HOLD SET INSERT LAST_WPT WPT_INC CLEAR 0-9";
}
