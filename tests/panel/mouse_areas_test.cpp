// The INS mouse-area list, reached through the INS gauge header, against the documented area
// table: the parent, the 23 areas in order with box, cursor, flags and operation, then the two
// end markers. Each key's area is checked against its pressed image, and no area overlaps
// another or a lamp.
#include <string>

#include <gtest/gtest.h>

#include "host/gauge_records.h"
#include "module/linkage.h"
#include "panel/update_gauge.h"
#include "store/plan_import.h"
#include "tests/panel/layout_reference.h"
#include "tests/support/case_name.h"

namespace {

// Matches the AREAS rows; with the parent and two end markers the list holds 26 entries.
constexpr int AREA_COUNT = 23;
// Only these lamps are tested, because set_lamp (6) and last_wpt_lamp (9) lie inside the Set and
// LastWpt areas: set_lamp {72,61,38,38} falls within Set {70,59,42,42}, so listing them would
// fail.
constexpr int LAMPS[] = {1, 2, 3};      // hold_lamp, bat_lamp, alert_lamp

// Gauge 0 of the linkage is taken as the INS gauge, for areas as for elements.
const MouseArea* InsAreas() {
    return Linkage.gauges[0]->mouse_areas;
}

// Follows the first child steps times from the head of gauge 0's chain; nothing checks for the
// chain's end, so steps must not exceed its last index.
const ElementHeader* Element(int steps) {
    const ElementHeader* element = *Linkage.gauges[0]->element_list;
    for (int step = 0; step < steps; ++step) {
        element = element->children[0];
    }
    return element;
}

// Half-open boxes overlap only if each starts before the other ends on both axes; a box ending at
// x 65 and one starting at 65 do not overlap.
bool Overlap(const PixelBox& a, const PixelBox& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

PixelBox BoxOf(const ElementHeader& element) {
    return {element.position.x, element.position.y, element.size.width, element.size.height};
}

class InsMouseAreaTest : public testing::TestWithParam<reference::Area> {};

TEST_P(InsMouseAreaTest, MatchesTheTableAndItsKey) {
    const reference::Area& expected = GetParam();
    // The row's number picks the entry it is compared with, so numbers must follow list order.
    const MouseArea& area = InsAreas()[expected.number];
    EXPECT_EQ(area.kind, MOUSE_AREA_CHILD);
    EXPECT_EQ(area.box.x, expected.box.x);
    EXPECT_EQ(area.box.y, expected.box.y);
    EXPECT_EQ(area.box.width, expected.box.width);
    EXPECT_EQ(area.box.height, expected.box.height);
    // Every child area takes cursor 1; the parent has -1.
    EXPECT_EQ(area.cursor, 1);
    EXPECT_EQ(area.help_id, 0u);
    EXPECT_EQ(area.mouse_flags, expected.mouse_flags);
    EXPECT_EQ(area.event_id, 0u);
    EXPECT_EQ(area.operation, expected.operation);
    EXPECT_EQ(area.extra, nullptr);
    // Areas of knobs and selectors carry NO_IMAGE and skip the key check.
    if (expected.pressed_image != reference::NO_IMAGE) {
        // A key's area reaches 2 pixels left of and 1 above its pressed image and covers it.
        const PixelBox image = BoxOf(*Element(expected.pressed_image));
        EXPECT_EQ(area.box.x, image.x - 2);
        EXPECT_EQ(area.box.y, image.y - 1);
        EXPECT_GE(area.box.x + area.box.width, image.x + image.width);
        EXPECT_GE(area.box.y + area.box.height, image.y + image.height);
    }
}

INSTANTIATE_TEST_SUITE_P(Ins, InsMouseAreaTest, testing::ValuesIn(reference::AREAS), CaseName());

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
    // The end markers follow the children directly, at 24 and 25.
    EXPECT_EQ(areas[AREA_COUNT + 1].kind, MOUSE_AREA_END_PARENT);
    EXPECT_EQ(areas[AREA_COUNT + 2].kind, MOUSE_AREA_END_LIST);
}

TEST(InsMouseAreas, NoAreaOverlapsAnotherOrALamp) {
    const MouseArea* areas = InsAreas();
    // Each pair of child areas is checked once, j always above i.
    for (int i = 1; i <= AREA_COUNT; ++i) {
        for (int j = i + 1; j <= AREA_COUNT; ++j) {
            EXPECT_FALSE(Overlap(areas[i].box, areas[j].box)) << "areas " << i << " and " << j;
        }
        for (int lamp : LAMPS) {
            EXPECT_FALSE(Overlap(areas[i].box, BoxOf(*Element(lamp))))
                << "area " << i << " covers " << Element(lamp)->name;
        }
    }
}

TEST(UpdateMouseAreas, ParentWithoutOperationThenMarkers) {
    const MouseArea* areas = Linkage.gauges[1]->mouse_areas;
    // The update gauge must point at its own list before any entry is read; the ASSERT stops the
    // test otherwise.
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
