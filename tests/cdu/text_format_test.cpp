// The display formatter against the C library's snprintf in the C locale, conversion by
// conversion, byte for byte.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <cstring>
#include <string>

#include "cdu/text_format.h"

namespace {

// The format and the three arguments describe the same conversion, so `Formatted` and `Reference`
// render alike. A mismatch between them would compare two different conversions.
struct FixedConversion {
    const char* format;
    int width;
    int precision;
    bool zero_pad;
};

// Every fixed-point conversion the displays use.
constexpr FixedConversion FIXED_CONVERSIONS[] = {
    {"%05.2f", 5, 2, true},
    {"%6.2f", 6, 2, false},
    {"%5.1f", 5, 1, false},
    {"%05.1f", 5, 1, true},
};

struct IntConversion {
    const char* format;
    int width;
    bool zero_pad;
};

constexpr IntConversion INT_CONVERSIONS[] = {
    {"%02d", 2, true},
    {"%03d", 3, true},
    {"%1d", 1, false},
};

// Four hundred bytes hold `%f` of the largest double, 309 integer digits plus sign, point and
// decimals, so the reference is never cut.
std::string Reference(const char* format, double value) {
    char text[400];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Reference(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The same 400-byte size keeps capacity out of the comparison for every awkward value.
std::string Formatted(const FixedConversion& conversion, double value) {
    char text[400];
    TextBuffer out = StartText(text, sizeof text);
    AppendFixed(out, value, conversion.width, conversion.precision, conversion.zero_pad);
    return text;
}

std::string Formatted(const IntConversion& conversion, std::int32_t value) {
    char text[32];
    TextBuffer out = StartText(text, sizeof text);
    AppendInt(out, value, conversion.width, conversion.zero_pad);
    return text;
}

class TextFormat : public testing::Test {
protected:
    // In the C locale, `snprintf` writes '.' as the decimal point, as the formatter does.
    TextFormat() { std::setlocale(LC_ALL, "C"); }
};

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// Ties, near-ties, carries into a new digit, sign of zero, non-finite values, huge values.
constexpr double AWKWARD_VALUES[] = {
    0.0, -0.0, 0.004, 0.005, 0.015, 0.025, 0.125, 0.375, -0.004, -0.05, 0.05, 0.25, 0.35,
    1.005, 2.675, 9.995, 9.9949999, 59.994, 59.995, 59.996, 59.999999, 60.0, 99.95, 99.995,
    359.94, 359.95, 359.96, 359.99, 999.995, 12.4, 452.25, 452.35, 87.45, 87.55, 36.5,
    1e-300, 5e-324, 123456789.125, 1e15, 1e21, 1e300, -1e300,
    std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
    INF, -INF, NaN, -NaN,
};

// Every fixed conversion is checked against every awkward value: rounding ties like 0.125, carries
// like 9.995 into a new digit, negative zero, infinities, NaNs and values whose digits overrun the
// width.
TEST_F(TextFormat, FixedPointMatchesSnprintfOnAwkwardValues) {
    for (const FixedConversion& conversion : FIXED_CONVERSIONS)
        for (double value : AWKWARD_VALUES)
            EXPECT_EQ(Formatted(conversion, value), Reference(conversion.format, value))
                << conversion.format << " of " << value;
}

TEST_F(TextFormat, FixedPointMatchesSnprintfOnRandomValues) {
    // A fixed seed makes failures repeatable. `ASSERT_EQ` stops at the first mismatch instead of
    // reporting thousands.
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> minutes(0.0, 60.0);
    std::uniform_real_distribution<double> wide(-2000.0, 2000.0);
    std::uniform_int_distribution<int> hundredths(-100000, 100000);
    for (int i = 0; i < 4000; ++i) {
        // Values at and next to exact hundredths and twentieths put the rounding to the test.
        const double tie = hundredths(random) / 100.0 + 0.005;
        const double values[] = {minutes(random), wide(random), tie,
                                 std::nextafter(tie, 0.0), std::nextafter(tie, 1e9)};
        for (const FixedConversion& conversion : FIXED_CONVERSIONS)
            for (double value : values)
                ASSERT_EQ(Formatted(conversion, value), Reference(conversion.format, value))
                    << conversion.format << " of " << value;
    }
}

TEST_F(TextFormat, IntegersMatchSnprintf) {
    const std::int32_t awkward[] = {0, 1, 5, 9, 10, 47, 99, 100, 255, 999, 1000, -1, -5, -10,
                                    -99, -100, INT32_MAX, INT32_MIN};
    for (const IntConversion& conversion : INT_CONVERSIONS)
        for (std::int32_t value : awkward)
            EXPECT_EQ(Formatted(conversion, value), Reference(conversion.format, value))
                << conversion.format << " of " << value;
    std::mt19937 random(7);
    std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
    for (int i = 0; i < 3000; ++i) {
        // Odd steps take the remainder by 2000, so short, padded numbers near zero are tested as
        // often as full-width ones.
        const std::int32_t value = i % 2 == 0 ? any(random) : any(random) % 2000;
        for (const IntConversion& conversion : INT_CONVERSIONS)
            ASSERT_EQ(Formatted(conversion, value), Reference(conversion.format, value));
    }
}

TEST_F(TextFormat, StringsPadOnTheLeft) {
    for (const char* string : {"", "-", "\xB0", "N"})
        for (int width : {0, 1, 2, 9}) {
            char text[16];
            TextBuffer out = StartText(text, sizeof text);
            AppendString(out, string, width);
            char reference[16];
            // `%*s` pads on the left to `width` and never cuts a longer string. The same holds for
            // width 0.
            std::snprintf(reference, sizeof reference, "%*s", width, string);
            EXPECT_STREQ(text, reference) << '"' << string << "\" width " << width;
        }
}

// The buffer is filled with '#' so a write past `capacity` shows. Each capacity must cut the
// joined text where `snprintf` would, with its terminator inside the capacity. A capacity of 1
// holds only the terminator.
TEST_F(TextFormat, TextsAreCutAtTheBufferEndLikeSnprintf) {
    for (std::size_t capacity : {1u, 2u, 4u, 7u, 11u}) {
        char text[16];
        std::memset(text, '#', sizeof text);
        TextBuffer out = StartText(text, capacity);
        AppendString(out, " ", 1);
        AppendInt(out, 47, 2, true);
        AppendString(out, "\xB0", 0);
        AppendFixed(out, 1e300, 5, 2, true);
        char reference[16];
        std::snprintf(reference, capacity, "%1s%02d\xB0%05.2f", " ", 47, 1e300);
        EXPECT_STREQ(text, reference) << "capacity " << capacity;
        EXPECT_EQ(text[capacity], '#') << "capacity " << capacity;
    }
}

// A null buffer leaves capacity 0, so later appends have nowhere to write.
TEST_F(TextFormat, NullBufferTakesNothing) {
    TextBuffer out = StartText(nullptr, 11);
    AppendFixed(out, 12.5, 6, 2, false);
    EXPECT_EQ(out.capacity, 0u);
}

}  // namespace

#include "binding/win_text.h"

namespace {

// `WinTextNumber` must give the bytes of `%02d`, and `WinTextBlank` must give exactly `width`
// spaces.
TEST_F(TextFormat, UserLibraryWriterGivesTheBytesOfItsFormats) {
    for (std::int32_t number : {0, 1, 9, 10, 99, 100, 255, -1, -12}) {
        char text[8];
        WinTextNumber(text, sizeof text, number);
        EXPECT_EQ(std::string(text), Reference("%02d", number));
    }
    for (int width : {1, 2, 9}) {
        char text[16];
        WinTextBlank(text, sizeof text, width);
        EXPECT_EQ(std::string(text), std::string(static_cast<std::size_t>(width), ' '));
    }
    char cut[3] = {'#', '#', '#'};
    // With capacity 2, 255 becomes "2" and its terminator. `cut[2]` must keep its '#'.
    WinTextNumber(cut, 2, 255);
    EXPECT_STREQ(cut, "2");
    EXPECT_EQ(cut[2], '#');
}

}  // namespace
