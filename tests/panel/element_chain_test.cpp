// The INS element chain against the documented layout: every element Ek is reached from the
// root the INS gauge header names by k first-child steps and carries the documented name,
// kind, bitmap, position, size and initial image flags. The INS_UPDATE element is checked too.
#include <string>

#include <gtest/gtest.h>

#include "host/gauge_records.h"
#include "module/linkage.h"
#include "panel/ins_elements.h"
#include "panel/update_gauge.h"
#include "tests/panel/layout_reference.h"
#include "tests/support/case_name.h"

namespace {

constexpr int LAST_ELEMENT = 34;

// Follows first-child links `steps` times from the INS root; null once a child list is missing.
const ElementHeader* Walk(int steps) {
    const ElementHeader* element = *Linkage.gauges[0]->element_list;
    for (int step = 0; step < steps && element != nullptr; ++step) {
        element = element->children != nullptr ? element->children[0] : nullptr;
    }
    return element;
}

void ExpectElement(const ElementHeader& element, const reference::Element& expected) {
    EXPECT_STREQ(element.name, expected.name);
    EXPECT_EQ(element.kind, expected.kind);
    EXPECT_EQ(element.resource_id, expected.bitmap);
    EXPECT_EQ(element.position.x, expected.position.x);
    EXPECT_EQ(element.position.y, expected.position.y);
    EXPECT_EQ(element.size.width, expected.size.width);
    EXPECT_EQ(element.size.height, expected.size.height);
    EXPECT_EQ(element.image_flags, expected.image_flags);
    EXPECT_EQ(element.host_data, nullptr);
}

class ElementChainTest : public testing::TestWithParam<reference::Element> {};

TEST_P(ElementChainTest, WalkReachesTheDocumentedElement) {
    const reference::Element& expected = GetParam();
    const ElementHeader* element = Walk(expected.index);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element, &InsElement(expected.index)) << "the walk ends on the record of Ek";
    ExpectElement(*element, expected);
    if (expected.index < LAST_ELEMENT) {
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

INSTANTIATE_TEST_SUITE_P(Ins, ElementChainTest, testing::ValuesIn(reference::ELEMENTS), CaseName());

TEST(ElementChain, EndsAfterNorthFlag) {
    EXPECT_EQ(Walk(LAST_ELEMENT + 1), nullptr);
}

TEST(UpdateGauge, ElementIsTheHiddenBlackMarker) {
    const ElementHeader* marker = *Linkage.gauges[1]->element_list;
    ASSERT_EQ(marker, &update_marker.header);
    ExpectElement(*marker, reference::UPDATE_MARKER);
    EXPECT_EQ(marker->children, nullptr);
}

}  // namespace
