// The INS element chain against the layout table: every element Ek is reached from the root
// the INS gauge header names by k first-child steps and carries the table's name, kind,
// bitmap, position, size and initial image flags. The INS_UPDATE element is checked too.
#include <cstdint>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "host/gauge_records.h"
#include "module/linkage.h"
#include "panel/ins_elements.h"
#include "panel/update_gauge.h"
#include "tests/support/case_name.h"

namespace {

// Follows first-child links `steps` times from the INS root; null once a child list is missing.
const ElementHeader* Walk(int steps) {
    const ElementHeader* element = *Linkage.gauges[0]->element_list;
    for (int step = 0; step < steps && element != nullptr; ++step) {
        element = element->children != nullptr ? element->children[0] : nullptr;
    }
    return element;
}

struct ElementCase {
    int steps;
    const ElementHeader* record;
    const char* name;
    std::uint32_t kind;                 // 0 static image, 4 icon, 2 string
    std::uint32_t resource_id;
    PixelPoint position;
    PixelSize size;
    std::uint32_t image_flags;
    std::uint32_t icon_count;           // icons only
};

void PrintTo(const ElementCase& c, std::ostream* out) {
    *out << c.name;
}

const ElementCase kElements[] = {
    {E_FACE, &face.header, "face", 0, 4096, {0, 0}, {350, 320}, 0x00000003, 0},
    {E_HOLD_LAMP, &hold_lamp.header, "hold_lamp", 4, 4099, {51, 118}, {23, 23}, 0x40000007, 1},
    {E_BAT_LAMP, &bat_lamp.header, "bat_lamp", 4, 4102, {237, 61}, {38, 38}, 0x40000007, 1},
    {E_ALERT_LAMP, &alert_lamp.header, "alert_lamp", 4, 4105, {284, 61}, {38, 38}, 0x40000007, 1},
    {E_HOLD_DOWN, &hold_down.header, "hold_down", 4, 4108, {25, 60}, {40, 40}, 0x40000003, 1},
    {E_SET_DOWN, &set_down.header, "set_down", 4, 4111, {72, 60}, {38, 38}, 0x40000003, 1},
    {E_SET_LAMP, &set_lamp.header, "set_lamp", 4, 4114, {72, 61}, {38, 38}, 0x40000007, 1},
    {E_INSERT_DOWN, &insert_down.header, "insert_down", 4, 4117, {121, 60}, {59, 40}, 0x40000003, 1},
    {E_LAST_WPT_DOWN, &last_wpt_down.header, "last_wpt_down", 4, 4120, {190, 60}, {38, 38}, 0x40000003, 1},
    {E_LAST_WPT_LAMP, &last_wpt_lamp.header, "last_wpt_lamp", 4, 4123, {190, 61}, {38, 38}, 0x40000007, 1},
    {E_WPT_INC_DOWN, &wpt_inc_down.header, "wpt_inc_down", 4, 4126, {140, 165}, {40, 40}, 0x40000003, 1},
    {E_CLEAR_DOWN, &clear_down.header, "clear_down", 4, 4129, {264, 256}, {59, 40}, 0x40000003, 1},
    {E_KEY0_DOWN, &key0_down.header, "key0_down", 4, 4132, {190, 256}, {40, 40}, 0x40000003, 1},
    {E_KEY1_DOWN, &key1_down.header, "key1_down", 4, 4135, {190, 115}, {40, 40}, 0x40000003, 1},
    {E_KEY2_DOWN, &key2_down.header, "key2_down", 4, 4138, {237, 115}, {40, 40}, 0x40000003, 1},
    {E_KEY3_DOWN, &key3_down.header, "key3_down", 4, 4141, {284, 115}, {40, 40}, 0x40000003, 1},
    {E_KEY4_DOWN, &key4_down.header, "key4_down", 4, 4144, {190, 162}, {40, 40}, 0x40000003, 1},
    {E_KEY5_DOWN, &key5_down.header, "key5_down", 4, 4147, {237, 162}, {40, 40}, 0x40000003, 1},
    {E_KEY6_DOWN, &key6_down.header, "key6_down", 4, 4150, {284, 162}, {40, 40}, 0x40000003, 1},
    {E_KEY7_DOWN, &key7_down.header, "key7_down", 4, 4153, {190, 209}, {40, 40}, 0x40000003, 1},
    {E_KEY8_DOWN, &key8_down.header, "key8_down", 4, 4156, {237, 209}, {40, 40}, 0x40000003, 1},
    {E_KEY9_DOWN, &key9_down.header, "key9_down", 4, 4159, {284, 209}, {40, 40}, 0x40000003, 1},
    {E_KNOB_WPT, &knob_wpt.header, "knob_wpt", 4, 4162, {21, 158}, {93, 93}, 0x40000003, 4},
    {E_KNOB_POS, &knob_pos.header, "knob_pos", 4, 4165, {21, 158}, {93, 93}, 0x40000003, 4},
    {E_KNOB_HDG_TIME, &knob_hdg_time.header, "knob_hdg_time", 4, 4168, {21, 158}, {93, 93}, 0x40000003, 4},
    {E_KNOB_DIS_GS, &knob_dis_gs.header, "knob_dis_gs", 4, 4171, {21, 158}, {93, 93}, 0x40000003, 4},
    {E_AUTO_KNOB, &auto_knob.header, "auto_knob", 4, 4174, {92, 273}, {49, 41}, 0x40000003, 2},
    {E_MAN_KNOB, &man_knob.header, "man_knob", 4, 4177, {92, 273}, {49, 41}, 0x40000003, 2},
    {E_RIGHT_DISPLAY, &right_display.header, "right_display", 2, 0xFFFFFFFF, {182, 12}, {140, 36}, 0x00000006, 0},
    {E_LEFT_DISPLAY, &left_display.header, "left_display", 2, 0xFFFFFFFF, {27, 12}, {140, 36}, 0x00000006, 0},
    {E_WPT_NUMBER_DISPLAY, &wpt_number_display.header, "wpt_number_display", 2, 0xFFFFFFFF, {138, 118}, {26, 36}, 0x00000006, 0},
    {E_EAST_FLAG, &east_flag.header, "east_flag", 2, 0xFFFFFFFF, {309, 29}, {12, 14}, 0x00000006, 0},
    {E_WEST_FLAG, &west_flag.header, "west_flag", 2, 0xFFFFFFFF, {309, 17}, {12, 14}, 0x00000006, 0},
    {E_SOUTH_FLAG, &south_flag.header, "south_flag", 2, 0xFFFFFFFF, {154, 29}, {12, 14}, 0x00000006, 0},
    {E_NORTH_FLAG, &north_flag.header, "north_flag", 2, 0xFFFFFFFF, {154, 17}, {12, 14}, 0x00000006, 0},
};

class ElementChainTest : public testing::TestWithParam<ElementCase> {};

TEST_P(ElementChainTest, WalkReachesTheTableElement) {
    const ElementCase& expected = GetParam();
    const ElementHeader* element = Walk(expected.steps);
    ASSERT_EQ(element, expected.record);
    EXPECT_STREQ(element->name, expected.name);
    EXPECT_EQ(element->kind, expected.kind);
    EXPECT_EQ(element->resource_id, expected.resource_id);
    EXPECT_EQ(element->position.x, expected.position.x);
    EXPECT_EQ(element->position.y, expected.position.y);
    EXPECT_EQ(element->size.width, expected.size.width);
    EXPECT_EQ(element->size.height, expected.size.height);
    EXPECT_EQ(element->image_flags, expected.image_flags);
    EXPECT_EQ(element->host_data, nullptr);
    if (expected.steps < E_NORTH_FLAG) {
        ASSERT_NE(element->children, nullptr);
        EXPECT_EQ(element->children[1], nullptr) << "a child list holds exactly one element";
    } else {
        EXPECT_EQ(element->children, nullptr);
    }
    if (expected.kind == ELEMENT_ICON) {
        const auto* icon = reinterpret_cast<const IconElement*>(element);
        EXPECT_EQ(icon->source_token, 0u);
        EXPECT_EQ(icon->callback, nullptr);
        EXPECT_EQ(icon->switch_type, 0u);
        EXPECT_EQ(icon->scale, 0.0);
        EXPECT_EQ(icon->offset, 0.0);
        EXPECT_EQ(icon->icon_count, expected.icon_count);
    }
}

INSTANTIATE_TEST_SUITE_P(Ins, ElementChainTest, testing::ValuesIn(kElements), CaseName());

TEST(ElementChain, EndsAfterNorthFlag) {
    EXPECT_EQ(Walk(35), nullptr);
}

TEST(UpdateGauge, ElementIsTheHiddenBlackMarker) {
    const ElementHeader* marker = *Linkage.gauges[1]->element_list;
    ASSERT_EQ(marker, &update_marker.header);
    EXPECT_STREQ(marker->name, "update_marker");
    EXPECT_EQ(marker->kind, 0u);
    EXPECT_EQ(marker->resource_id, 4180u);
    EXPECT_EQ(marker->position.x, 0);
    EXPECT_EQ(marker->position.y, 0);
    EXPECT_EQ(marker->size.width, 10);
    EXPECT_EQ(marker->size.height, 10);
    EXPECT_EQ(marker->image_flags, 0x40000003u);
    EXPECT_EQ(marker->children, nullptr);
}

}  // namespace
