// The seven string elements, reached along the INS chain, against the documented string table:
// font, maximum length and callback of each, and the properties all seven share.
#include <string>

#include <gtest/gtest.h>

#include "module/linkage.h"
#include "tests/panel/layout_reference.h"
#include "tests/support/case_name.h"

namespace {

// Walks steps first children from gauge 0's chain head and views the element as a StringElement;
// each caller asserts the header kind before reading any string field.
const StringElement& StringAt(int steps) {
    const ElementHeader* element = *Linkage.gauges[0]->element_list;
    for (int step = 0; step < steps; ++step) element = element->children[0];
    return *reinterpret_cast<const StringElement*>(element);
}

class StringElementTest : public testing::TestWithParam<reference::String> {};

TEST_P(StringElementTest, CarriesItsFontLengthAndCallback) {
    const reference::String& expected = GetParam();
    const StringElement& element = StringAt(expected.index);
    // A failed kind check ends the case, so no string field is read from an element of another
    // kind.
    ASSERT_EQ(element.header.kind, ELEMENT_STRING);
    EXPECT_STREQ(element.header.name, expected.name);
    EXPECT_STREQ(element.font_name, expected.font);
    EXPECT_EQ(element.max_length, expected.max_length);
    EXPECT_EQ(element.callback, expected.callback);
}

TEST_P(StringElementTest, SharesTheCommonProperties) {
    const StringElement& element = StringAt(GetParam().index);
    ASSERT_EQ(element.header.kind, ELEMENT_STRING);
    // String elements carry no bitmap: the same none value as the string rows of ELEMENTS.
    EXPECT_EQ(element.header.resource_id, 0xFFFFFFFFu);
    EXPECT_EQ(element.text_colour, reference::TEXT_COLOUR);
    EXPECT_EQ(element.background_colour, reference::BACKGROUND_COLOUR);
    EXPECT_EQ(element.highlight_colour, reference::HIGHLIGHT_COLOUR);
    EXPECT_EQ(element.font_weight, reference::FONT_WEIGHT);
    EXPECT_EQ(element.char_set, reference::CHAR_SET);
    EXPECT_EQ(element.text_format, reference::TEXT_FORMAT);
    // Every source variable must be unset, with no token and a zero value.
    for (const HostVar& source : element.source_vars) {
        EXPECT_EQ(source.token, 0u);
        EXPECT_EQ(source.value, 0.0);
    }
    EXPECT_EQ(element.text, nullptr) << "the host supplies the buffer";
}

// One case per STRINGS row for each of the two tests.
INSTANTIATE_TEST_SUITE_P(Ins, StringElementTest, testing::ValuesIn(reference::STRINGS),
                         CaseName());

}  // namespace
