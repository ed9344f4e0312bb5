// The map's texts: any bytes become valid UTF-8 for Cairo, and the scale bar's round figures.
#include <gtest/gtest.h>

#include "panelhost/map/map_overlays.h"
#include "panelhost/map/map_paint.h"
#include "tests/support/case_name.h"

namespace {

struct Utf8Case {
    const char* name;
    const char* bytes;
    const char* utf8;
};

// Valid UTF-8 passes through unchanged. Any byte outside a valid sequence is read alone as code
// page 1252, so a cut sequence, an overlong form or a surrogate is spelled out byte by byte, and
// byte 0x80 becomes the euro sign.
constexpr Utf8Case kUtf8Cases[] = {
    {"ascii_kept", "KSEA to KBOI", "KSEA to KBOI"},
    {"utf8_kept", "caf\xC3\xA9 50\xC2\xB0N \xE2\x82\xAC", "caf\xC3\xA9 50\xC2\xB0N \xE2\x82\xAC"},
    {"code_page_degree", "50\xB0N", "50\xC2\xB0N"},
    {"code_page_euro", "\x80 5", "\xE2\x82\xAC 5"},
    {"cut_sequence_at_the_end", "ab\xC3", "ab\xC3\x83"},
    {"overlong_slash", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
    {"surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
};

class ValidUtf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(ValidUtf8, KeepsUtf8AndReadsOtherBytesAsCodePage1252) {
    EXPECT_EQ(moving_map::ValidUtf8(GetParam().bytes), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Texts, ValidUtf8, testing::ValuesIn(kUtf8Cases), CaseName());

struct ScaleCase {
    const char* name;
    double at_most_nm;
    double figure_nm;
};

// The figure is the largest 1, 2 or 5 times a power of ten that is not above the limit: 7.9 gives
// 5 and 0.37 gives 0.2. A limit already on such a figure, such as 1 or 500, is kept.
constexpr ScaleCase kScaleCases[] = {
    {"exactly_one", 1, 1},         {"just_under_two", 1.99, 1},   {"seven", 7.9, 5},
    {"under_fifty", 49.99, 20},    {"one_forty", 140, 100},       {"two_sixty", 260, 200},
    {"exactly_five_hundred", 500, 500}, {"a_third", 0.37, 0.2},   {"tiny", 0.0123, 0.01},
};

class RoundScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(RoundScale, LargestOneTwoFiveFigureThatFits) {
    EXPECT_DOUBLE_EQ(moving_map::RoundScaleNm(GetParam().at_most_nm), GetParam().figure_nm);
}

INSTANTIATE_TEST_SUITE_P(Lengths, RoundScale, testing::ValuesIn(kScaleCases), CaseName());

}  // namespace
