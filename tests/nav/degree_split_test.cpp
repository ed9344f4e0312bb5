// SplitDegrees: the signed and display parts of an angle, the bias toward the nearer whole degree,
// and values beyond the integer range.
#include "nav/degree_split.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "tests/support/case_name.h"

namespace {

struct SplitCase {
    const char* name;
    double degrees;
    std::int32_t whole;
    double minutes;
    std::int32_t whole_abs;
    double minutes_abs;
};

const SplitCase kSplitCases[] = {
    {"Zero", 0.0, 0, 0.0, 0, 0.0},
    {"SouthHalfDegree", -33.5, -33, -30.0, 33, 30.0},
    {"JustShortOfWholeTakesIt", 45.99995, 46, -0.003, 46, 0.003},
    {"JustShortOfWholeWest", -45.99995, -46, 0.003, 46, 0.003},
    {"OutsideBiasKeepsDegree", 45.9999, 45, 59.994, 45, 59.994},
    {"WaypointLongitudeOneRadian", 57.29577951308232, 57, 17.746770784939, 57, 17.746770784939},
    {"WaypointLatitudeHalfRadianSouth", -28.64788975654116, -28, -38.873385392470, 28,
     38.873385392470},
};

class SplitDegreesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitDegreesTest, GivesSignedAndDisplayParts) {
    const SplitCase& c = GetParam();
    const DegreeSplit split = SplitDegrees(c.degrees);
    EXPECT_EQ(split.whole, c.whole);
    EXPECT_NEAR(split.minutes, c.minutes, 1e-9);
    EXPECT_EQ(split.whole_abs, c.whole_abs);
    EXPECT_NEAR(split.minutes_abs, c.minutes_abs, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Angles, SplitDegreesTest, ::testing::ValuesIn(kSplitCases), CaseName());

TEST(SplitDegrees, BiasIsHalfTheMinuteStepNotATwelveThousandth) {
    // 0.00008333 degree falls short of 1/12000 (0.0000833333...): an angle short of a whole
    // degree by 0.0000833332 lies outside the bias and keeps the degree below.
    EXPECT_EQ(SplitDegrees(10 - 0.0000833332).whole, 9);
    EXPECT_EQ(SplitDegrees(10 - 0.0000833).whole, 10);
}

TEST(SplitDegrees, ValuesBeyondTheIntegerRangeAreDefined) {
    EXPECT_EQ(SplitDegrees(1e12).whole, std::numeric_limits<std::int32_t>::max());
    const DegreeSplit low = SplitDegrees(-1e12);
    EXPECT_EQ(low.whole, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(low.whole_abs, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(SplitDegrees(std::numeric_limits<double>::quiet_NaN()).whole, 0);
}

}  // namespace
