// The state record of a freshly loaded unit, and the real-to-integer conversions every layer uses.
#include <gtest/gtest.h>

#include "state/conversions.h"
#include "state/ins_state.h"
#include "tests/support/case_name.h"

TEST(InsState, FreshlyLoadedUnitSelectsWptWaypointOneAutoAndAsksForAFetch) {
    const InsState fresh{};
    EXPECT_EQ(fresh.sel_wpt, 1);
    // The three selections are checked as one sum, so a failure here does not say which of them
    // changed.
    EXPECT_EQ(fresh.sel_pos + fresh.sel_dis_gs + fresh.sel_hdg_time, 0);
    EXPECT_EQ(fresh.to_wpt, 1);
    EXPECT_EQ(fresh.auto_mode, 1);
    EXPECT_EQ(fresh.man_mode, 0);
    EXPECT_EQ(fresh.wpt_reload, 1);
    EXPECT_EQ(fresh.last_wpt_limit, 99);
    EXPECT_EQ(fresh.click_sound_resource, 4202);
    // Every element of both coordinate digit arrays is checked, whatever the arrays' length, and
    // each must start at 8.0.
    for (double digit : fresh.lat_digit) EXPECT_EQ(digit, 8.0);
    for (double digit : fresh.lon_digit) EXPECT_EQ(digit, 8.0);
    EXPECT_EQ(fresh.mv_lon.token, 72u);
    EXPECT_EQ(fresh.mv_main_power.token, 566u);
}

namespace {

// One input for both conversions, with the result expected from TruncToI32 in whole and from
// LowByte in low_byte.
struct ConversionCase {
    const char* name;
    double value;
    std::int32_t whole;
    std::uint8_t low_byte;
};

// The expected bytes match the low eight bits of the whole value: 359 = 256 + 103 gives 103, 300 =
// 256 + 44 gives 44, -1 gives 255, INT32_MAX gives 255, INT32_MIN gives 0, and NaN gives 0.
const ConversionCase CONVERSION_CASES[] = {
    {"BelowOneToZero", 0.9, 0, 0},
    {"AboveMinusOneToZero", -0.9, 0, 0},
    {"FractionDropped", 359.7, 359, 103},
    {"LowByteOfWhole", 300.0, 300, 44},
    {"NegativeTowardZero", -1.5, -1, 255},
    {"HugeSaturatesHigh", 1e300, INT32_MAX, 255},
    {"HugeNegativeSaturatesLow", -1e300, INT32_MIN, 0},
    {"NotANumberToZero", std::numeric_limits<double>::quiet_NaN(), 0, 0},
    {"InfinitySaturatesHigh", std::numeric_limits<double>::infinity(), INT32_MAX, 255},
};

class Conversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, TruncatesTowardZeroAndSaturates) {
    EXPECT_EQ(TruncToI32(GetParam().value), GetParam().whole);
    EXPECT_EQ(LowByte(GetParam().value), GetParam().low_byte);
}

// CaseName takes each test's suffix from the row's name field, for example
// Values/Conversion.TruncatesTowardZeroAndSaturates/FractionDropped.
INSTANTIATE_TEST_SUITE_P(Values, Conversion, testing::ValuesIn(CONVERSION_CASES), CaseName());

}  // namespace
