// The INS mouse-area list against the area table, reached through the INS gauge header: the
// parent, the 23 areas in order with box, cursor, flags and operation, then the two end
// markers. Each key's area is checked against its pressed image, and no area overlaps another
// or a lamp.
#include <cstdint>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "cdu/keypad.h"
#include "cdu/mode_keys.h"
#include "host/gauge_records.h"
#include "module/linkage.h"
#include "panel/ins_elements.h"
#include "panel/update_gauge.h"
#include "store/plan_import.h"
#include "tests/support/case_name.h"

namespace {

constexpr int NO_IMAGE = -1;

const MouseArea* InsAreas() {
    return Linkage.gauges[0]->mouse_areas;
}

const ElementHeader* Element(int steps) {
    const ElementHeader* element = *Linkage.gauges[0]->element_list;
    for (int step = 0; step < steps; ++step) {
        element = element->children[0];
    }
    return element;
}

bool Overlap(const PixelBox& a, const PixelBox& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

PixelBox BoxOf(const ElementHeader& element) {
    return {element.position.x, element.position.y, element.size.width, element.size.height};
}

struct AreaCase {
    int index;                          // position in the list; the parent is 0
    const char* control;
    PixelBox box;
    MouseOperation operation;
    std::uint32_t mouse_flags;
    int pressed_image;                  // element steps of the key's pressed image, or NO_IMAGE
};

void PrintTo(const AreaCase& c, std::ostream* out) {
    *out << c.control;
}

const AreaCase kAreas[] = {
    {1, "LoadPlan", {0, 278, 29, 37}, OnLoadPlan, 0x20000000, NO_IMAGE},
    {2, "SelectPos", {5, 158, 49, 33}, OnSelectPos, 0x20000000, NO_IMAGE},
    {3, "Hold", {23, 59, 42, 42}, OnHold, 0x20000000, E_HOLD_DOWN},
    {4, "Set", {70, 59, 42, 42}, OnSet, 0x20000000, E_SET_DOWN},
    {5, "Insert", {119, 59, 62, 42}, OnInsert, 0x20000000, E_INSERT_DOWN},
    {6, "SelectDisGs", {83, 220, 49, 33}, OnSelectDisGs, 0x20000000, NO_IMAGE},
    {7, "SelectHdgTime", {4, 220, 49, 33}, OnSelectHdgTime, 0x20000000, NO_IMAGE},
    {8, "SelectWpt", {83, 158, 49, 33}, OnSelectWpt, 0x20000000, NO_IMAGE},
    {9, "LastWpt", {188, 59, 42, 42}, OnLastWpt, 0x20000000, E_LAST_WPT_DOWN},
    {10, "Man", {123, 259, 45, 21}, OnMan, 0x20000000, NO_IMAGE},
    {11, "Auto", {60, 259, 45, 21}, OnAuto, 0x20000000, NO_IMAGE},
    {12, "Clear", {262, 255, 62, 42}, OnClear, 0x20000000, E_CLEAR_DOWN},
    {13, "Key0", {188, 255, 42, 42}, OnKey0, 0x20000000, E_KEY0_DOWN},
    {14, "Key1", {188, 114, 42, 42}, OnKey1, 0x20000000, E_KEY1_DOWN},
    {15, "Key2", {235, 114, 42, 42}, OnKey2, 0x20000000, E_KEY2_DOWN},
    {16, "Key3", {282, 114, 42, 42}, OnKey3, 0x20000000, E_KEY3_DOWN},
    {17, "Key4", {188, 161, 42, 42}, OnKey4, 0x20000000, E_KEY4_DOWN},
    {18, "Key5", {235, 161, 42, 42}, OnKey5, 0x20000000, E_KEY5_DOWN},
    {19, "Key6", {282, 161, 42, 42}, OnKey6, 0x20000000, E_KEY6_DOWN},
    {20, "Key7", {188, 208, 42, 42}, OnKey7, 0x20000000, E_KEY7_DOWN},
    {21, "Key8", {235, 208, 42, 42}, OnKey8, 0x20000000, E_KEY8_DOWN},
    {22, "Key9", {282, 208, 42, 42}, OnKey9, 0x20000000, E_KEY9_DOWN},
    {23, "WptInc", {138, 164, 42, 42}, OnWptInc, 0x20200000, E_WPT_INC_DOWN},
};

class InsMouseAreaTest : public testing::TestWithParam<AreaCase> {};

TEST_P(InsMouseAreaTest, MatchesTheTableAndItsKey) {
    const AreaCase& expected = GetParam();
    const MouseArea& area = InsAreas()[expected.index];
    EXPECT_EQ(area.kind, MOUSE_AREA_CHILD);
    EXPECT_EQ(area.box.x, expected.box.x);
    EXPECT_EQ(area.box.y, expected.box.y);
    EXPECT_EQ(area.box.width, expected.box.width);
    EXPECT_EQ(area.box.height, expected.box.height);
    EXPECT_EQ(area.cursor, 1);
    EXPECT_EQ(area.help_id, 0u);
    EXPECT_EQ(area.mouse_flags, expected.mouse_flags);
    EXPECT_EQ(area.event_id, 0u);
    EXPECT_EQ(area.operation, expected.operation);
    EXPECT_EQ(area.extra, nullptr);
    if (expected.pressed_image != NO_IMAGE) {
        // A key's area reaches 2 pixels left of and 1 above its pressed image and covers it.
        const PixelBox image = BoxOf(*Element(expected.pressed_image));
        EXPECT_EQ(area.box.x, image.x - 2);
        EXPECT_EQ(area.box.y, image.y - 1);
        EXPECT_GE(area.box.x + area.box.width, image.x + image.width);
        EXPECT_GE(area.box.y + area.box.height, image.y + image.height);
    }
}

INSTANTIATE_TEST_SUITE_P(Ins, InsMouseAreaTest, testing::ValuesIn(kAreas),
                         CaseNameBy{[](const AreaCase& c) { return c.control; }});

TEST(InsMouseAreas, ParentComesFirstAndMarkersEndTheList) {
    const MouseArea* areas = InsAreas();
    EXPECT_EQ(areas[0].kind, MOUSE_AREA_PARENT);
    EXPECT_EQ(areas[0].box.x, 0);
    EXPECT_EQ(areas[0].box.y, 0);
    EXPECT_EQ(areas[0].box.width, 0);
    EXPECT_EQ(areas[0].box.height, 0);
    EXPECT_EQ(areas[0].cursor, -1);
    EXPECT_EQ(areas[0].help_id, 0u);
    EXPECT_EQ(areas[0].mouse_flags, 0u);
    EXPECT_EQ(areas[0].operation, nullptr);
    EXPECT_EQ(areas[24].kind, MOUSE_AREA_END_PARENT);
    EXPECT_EQ(areas[25].kind, MOUSE_AREA_END_LIST);
}

TEST(InsMouseAreas, NoAreaOverlapsAnotherOrALamp) {
    const MouseArea* areas = InsAreas();
    const PixelBox lamps[] = {BoxOf(*Element(E_HOLD_LAMP)), BoxOf(*Element(E_BAT_LAMP)),
                              BoxOf(*Element(E_ALERT_LAMP))};
    for (int i = 1; i <= 23; ++i) {
        for (int j = i + 1; j <= 23; ++j) {
            EXPECT_FALSE(Overlap(areas[i].box, areas[j].box)) << "areas " << i << " and " << j;
        }
        for (const PixelBox& lamp : lamps) {
            EXPECT_FALSE(Overlap(areas[i].box, lamp)) << "area " << i << " covers a lamp";
        }
    }
}

TEST(UpdateMouseAreas, ParentWithoutOperationThenMarkers) {
    const MouseArea* areas = Linkage.gauges[1]->mouse_areas;
    ASSERT_EQ(areas, update_mouse_areas);
    EXPECT_EQ(areas[0].kind, MOUSE_AREA_PARENT);
    EXPECT_EQ(areas[0].box.width, 0);
    EXPECT_EQ(areas[0].box.height, 0);
    EXPECT_EQ(areas[0].cursor, -1);
    EXPECT_EQ(areas[0].operation, nullptr);
    EXPECT_EQ(areas[1].kind, MOUSE_AREA_END_PARENT);
    EXPECT_EQ(areas[2].kind, MOUSE_AREA_END_LIST);
}

}  // namespace
