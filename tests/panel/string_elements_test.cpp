// The seven string elements against the string table: font, maximum length and callback of
// each, and the properties all seven share.
#include <cstdint>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "cdu/display_text.h"
#include "panel/ins_elements.h"
#include "tests/support/case_name.h"

namespace {

struct StringCase {
    const char* name;
    const StringElement* element;
    const char* font;
    std::uint32_t max_length;
    StringCallback callback;
};

void PrintTo(const StringCase& c, std::ostream* out) {
    *out << c.name;
}

const StringCase kStrings[] = {
    {"right_display", &right_display, "Quartz", 10, RightDisplayText},
    {"left_display", &left_display, "Quartz", 10, LeftDisplayText},
    {"wpt_number_display", &wpt_number_display, "Quartz", 2, WptNumberText},
    {"east_flag", &east_flag, "Arial", 1, EastFlagText},
    {"west_flag", &west_flag, "Arial", 1, WestFlagText},
    {"south_flag", &south_flag, "Arial", 1, SouthFlagText},
    {"north_flag", &north_flag, "Arial", 1, NorthFlagText},
};

class StringElementTest : public testing::TestWithParam<StringCase> {};

TEST_P(StringElementTest, CarriesItsFontLengthAndCallback) {
    const StringCase& expected = GetParam();
    const StringElement& element = *expected.element;
    EXPECT_STREQ(element.header.name, expected.name);
    EXPECT_STREQ(element.font_name, expected.font);
    EXPECT_EQ(element.max_length, expected.max_length);
    EXPECT_EQ(element.callback, expected.callback);
}

TEST_P(StringElementTest, SharesTheCommonProperties) {
    const StringElement& element = *GetParam().element;
    EXPECT_EQ(element.header.resource_id, 0xFFFFFFFFu);
    EXPECT_EQ(element.text_colour, 0x000A51E4u);
    EXPECT_EQ(element.background_colour, 0u);
    EXPECT_EQ(element.highlight_colour, 0u);
    EXPECT_EQ(element.font_weight, 500);
    EXPECT_EQ(element.char_set, 1u);
    EXPECT_EQ(element.text_format, 0x25u);
    for (const HostVar& source : element.source_vars) {
        EXPECT_EQ(source.token, 0u);
        EXPECT_EQ(source.value, 0.0);
    }
    EXPECT_EQ(element.text, nullptr) << "the host supplies the buffer";
}

INSTANTIATE_TEST_SUITE_P(Ins, StringElementTest, testing::ValuesIn(kStrings), CaseName());

}  // namespace
