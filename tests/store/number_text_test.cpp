// The number scanners and formatter against scanf and printf in the C locale.
#include "store/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "store/waypoint_file.h"
#include "tests/support/case_name.h"

namespace {

// The writer must give the bytes printf("%.8f") gives for the widened float.
struct FormatCase {
    const char* name;
    float value;
};

// Each value is widened before printing, so -3.14159265f prints as -3.14159274, the nearest float;
// 1/512 is exactly 0.001953125, a tie at the ninth decimal, and rounding to even gives 0.00195312;
// -1e-9 keeps its minus sign in -0.00000000.
const FormatCase kFormatCases[] = {
    {"Zero", 0.0f},
    {"HalfCircleEast", -3.14159265f},
    {"SmallNegativeRoundsToZeroDigits", -1e-9f},
    {"TieAtNinthDecimal", 1.0f / 512},              // 0.001953125: ties go to even
    {"NegativeTie", -5.0f / 512},
    {"TinyDenormal", std::numeric_limits<float>::denorm_min()},
    {"Largest", std::numeric_limits<float>::max()},
    {"NineNinesCarry", 0.999999999f},
    {"Infinity", std::numeric_limits<float>::infinity()},
};

class FormatFixedTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixedTest, MatchesPrintf) {
    // The value is widened once here, so printf and FormatFixed8 receive the same double.
    const double value = GetParam().value;
    char expected[128];
    std::snprintf(expected, sizeof expected, "%.8f", value);
    char written[128];
    // Only the returned length is compared, so the test does not depend on whether the formatter
    // writes a terminating null.
    const std::size_t length = FormatFixed8(value, written, sizeof written);
    EXPECT_EQ(std::string(written, length), std::string(expected));
}

INSTANTIATE_TEST_SUITE_P(Values, FormatFixedTest, ::testing::ValuesIn(kFormatCases), CaseName());

TEST(FormatRecord, WritesNumberAndBothCoordinates) {
    char record[RECORD_TEXT_MAX];
    const std::size_t length = FormatRecord(12, 0.82815289f, 2.13468313f, record);
    EXPECT_EQ(std::string(record, length), "12 0.82815289 2.13468313\n");
    const float largest = std::numeric_limits<float>::max();
    // Writing -2147483647 - 1 gives INT32_MIN without the literal 2147483648, which does not fit
    // in an int before it is negated.
    const std::size_t longest = FormatRecord(-2147483647 - 1, -largest, -largest, record);
    // The longest record is 11 characters for -2147483648, plus 49 for each coordinate (a sign, 39
    // integer digits of the largest float, a point and 8 decimals), plus two spaces and a newline.
    EXPECT_EQ(longest, 11u + 2 * 49 + 3);
}

// The scanner must read what scanf("%f") reads, and stop where it stops.
struct ScanCase {
    const char* name;
    const char* text;
    bool scans;
    float value;
    // The number of characters scanf's %n reports for the same text, which is where ScanFloat's
    // returned pointer must land.
    int consumed;
};

// A comma stops the number after "0", so one character is consumed and a decimal comma is never
// read as a point; 1e39 overflows float to infinity, and -1e-60 underflows to a zero that keeps
// its minus sign.
const ScanCase kScanCases[] = {
    {"Plain", "0.12345678", true, 0.12345678f, 10},
    {"LeadingBlanksAndSign", " \t+1.5 rest", true, 1.5f, 6},
    {"Negative", "-3.14159274\n", true, -3.14159274f, 11},
    {"Exponent", "2.5e-3", true, 0.0025f, 6},
    {"NoLeadingDigit", ".5", true, 0.5f, 2},
    {"TrailingPoint", "7.", true, 7.0f, 2},
    {"Hexadecimal", "0x1.8p1", true, 3.0f, 7},
    {"CommaEndsTheNumber", "0,5", true, 0.0f, 1},
    {"Overflow", "1e39", true, std::numeric_limits<float>::infinity(), 4},
    {"Underflow", "-1e-60", true, -0.0f, 6},
    {"Word", "north", false, 0, 0},
    {"DoubleSign", "--1", false, 0, 0},
    {"HexPrefixWithoutDigits", "0x", false, 0, 0},
    {"SignAfterHexPrefix", "0x-1", false, 0, 0},
    {"SignsAroundHexPrefix", "-0x-1", false, 0, 0},
    {"Empty", "", false, 0, 0},
};

class ScanFloatTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanFloatTest, ReadsLikeScanf) {
    const ScanCase& c = GetParam();
    float value = 0;
    const char* end = ScanFloat(c.text, &value);
    float reference = 0;
    int reference_consumed = 0;
    // %n stores the count of characters read so far and does not count as a field, so a successful
    // scan returns 1.
    const int reference_fields = std::sscanf(c.text, "%f%n", &reference, &reference_consumed);
    ASSERT_EQ(end != nullptr, c.scans);
    // For rejected text only the reference's failure is checked, and neither value is compared.
    if (!c.scans) {
        EXPECT_LT(reference_fields, 1);
        return;
    }
    EXPECT_EQ(value, c.value);
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign bit is compared separately to catch the
    // negative zero in the Underflow row.
    EXPECT_EQ(std::signbit(value), std::signbit(c.value));
    EXPECT_EQ(end - c.text, c.consumed);
    ASSERT_EQ(reference_fields, 1);
    // Comparing with sscanf as well ties each hand-written expectation to the C library, so a
    // wrong table entry also fails.
    EXPECT_EQ(value, reference);
    EXPECT_EQ(end - c.text, reference_consumed);
}

INSTANTIATE_TEST_SUITE_P(Texts, ScanFloatTest, ::testing::ValuesIn(kScanCases), CaseName());

// These stay out of the table because NaN never compares equal to itself; -INF also shows that
// upper-case letters are accepted.
TEST(ScanFloat, ReadsNotANumberAndInfinity) {
    float value = 0;
    ASSERT_NE(ScanFloat("nan", &value), nullptr);
    EXPECT_TRUE(std::isnan(value));
    ASSERT_NE(ScanFloat("-INF", &value), nullptr);
    EXPECT_EQ(value, -std::numeric_limits<float>::infinity());
}

struct IntCase {
    const char* name;
    const char* text;
    bool scans;
    std::int32_t value;
};

// 99999999999 lies outside 32 bits and saturates instead of wrapping; -2147483648 is the lowest
// value and must be read exactly; a sign followed by a blank is rejected.
const IntCase kIntCases[] = {
    {"Plain", "42 0.1 0.2", true, 42},
    {"BlanksAndPlus", "  +7", true, 7},
    {"Negative", "-12", true, -12},
    {"StopsAtPoint", "3.9", true, 3},
    {"SaturatesHigh", "99999999999", true, std::numeric_limits<std::int32_t>::max()},
    {"SaturatesLow", "-99999999999", true, std::numeric_limits<std::int32_t>::min()},
    {"LowestExactly", "-2147483648", true, std::numeric_limits<std::int32_t>::min()},
    {"BlankLine", "\n", false, 0},
    {"Word", "waypoint", false, 0},
    {"SignAlone", "- 3", false, 0},
};

class ScanIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(ScanIntTest, ReadsLikeScanf) {
    const IntCase& c = GetParam();
    // -1 is a sentinel: after a failed scan, value must still be -1.
    std::int32_t value = -1;
    const char* end = ScanInt32(c.text, &value);
    ASSERT_EQ(end != nullptr, c.scans);
    EXPECT_EQ(value, c.scans ? c.value : -1);
}

INSTANTIATE_TEST_SUITE_P(Texts, ScanIntTest, ::testing::ValuesIn(kIntCases), CaseName());

}  // namespace
