// The display texts' fixed-point conversion against the C library's printf in the C locale:
// random values over many magnitudes, exact halves and the neighbours of halves, signs, zeros,
// and values beyond the fast conversion's range. Every byte must agree.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "cdu/text_format.h"

namespace {

// The reference output. `%0*.*f` pads with zeros and `%*.*f` with spaces, both taking width and
// precision as arguments, so one call serves every case. 400 bytes hold even the largest double at
// precision 6, which is 309 integer digits plus a sign, a point and six decimals.
std::string Printf(double value, int width, int precision, bool zero_pad) {
    char text[400];
    std::snprintf(text, sizeof text, zero_pad ? "%0*.*f" : "%*.*f", width, precision, value);
    return text;
}

// Writes into a fresh 400-byte buffer and reads it back as a C string, so the comparison relies on
// AppendFixed leaving the text terminated inside the buffer.
std::string Append(double value, int width, int precision, bool zero_pad) {
    char text[400];
    TextBuffer out = StartText(text, sizeof text);
    AppendFixed(out, value, width, precision, zero_pad);
    return text;
}

void ExpectSame(double value, int width, int precision, bool zero_pad) {
    // The value is printed in hexfloat so that a failure shows its exact bits, which a decimal
    // print could round away. Being an ASSERT, the first mismatch ends the case.
    ASSERT_EQ(Append(value, width, precision, zero_pad), Printf(value, width, precision, zero_pad))
        << "value " << std::hexfloat << value << " precision " << precision;
}

TEST(FixedText, RandomValuesOfEveryMagnitudeMatchPrintf) {
    // A fixed seed keeps runs repeatable. Taking 10 to a uniform exponent gives every decade from
    // 1e-12 to 1e17 about the same share, including values past 2^53 (about 9.0e15), where doubles
    // carry no fractional bits.
    std::mt19937_64 random(20261211);
    std::uniform_real_distribution<double> exponent(-12.0, 17.0);
    std::uniform_int_distribution<int> precision(0, 6);
    for (int k = 0; k < 400000; ++k) {
        double value = std::pow(10.0, exponent(random));
        // k % 2 and k % 3 cycle independently, so all four sign and padding combinations occur
        // once in every six values.
        if (k % 2 == 1) value = -value;
        ASSERT_NO_FATAL_FAILURE(ExpectSame(value, 5, precision(random), k % 3 == 0));
    }
}

// Display values: minutes, headings, distances and speeds as the unit computes them.
TEST(FixedText, HalvesAndTheirNeighboursRoundAsPrintfRounds) {
    std::vector<double> values;
    // hundredths 1234 gives the near-half 12.345 with its two adjacent doubles, the tenths half
    // 123.45, and 154.25, a multiple of 1/8 that is exactly representable.
    for (int hundredths = 0; hundredths <= 36000; ++hundredths) {
        const double half = (hundredths + 0.5) / 100.0;
        values.push_back(half);
        values.push_back(std::nextafter(half, 0.0));
        values.push_back(std::nextafter(half, 1e9));
        values.push_back((hundredths + 0.5) / 10.0);
        values.push_back(hundredths * 0.125);               // binary halves: exact ties
    }
    for (double value : values) {
        for (int precision = 0; precision <= 4; ++precision) {
            ASSERT_NO_FATAL_FAILURE(ExpectSame(value, 6, precision, true));
            // The negated copy takes the other padding, so each value is checked with both signs
            // and both paddings. For hundredths 0, the negated copy of the last value is -0.0.
            ASSERT_NO_FATAL_FAILURE(ExpectSame(-value, 6, precision, false));
        }
    }
}

TEST(FixedText, ZerosLimitsAndNonFiniteValuesMatchPrintf) {
    // The cases cover a value just under 0.005, carries through every digit such as 999.995, 2^52
    // and a value a hair below it, and the extremes and non-finite values whose text printf alone
    // decides.
    const double cases[] = {0.0,
                            -0.0,
                            -0.001,
                            0.004999999999999999,
                            999.995,
                            59.995,
                            359.95,
                            4503599627370495.5 / 100,
                            4503599627370496.0,
                            1e300,
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
    for (double value : cases) {
        for (int precision = 0; precision <= 6; ++precision) {
            ASSERT_NO_FATAL_FAILURE(ExpectSame(value, 5, precision, true));
            // Width 8 against 5 also checks text longer than the width, which must not be cut.
            ASSERT_NO_FATAL_FAILURE(ExpectSame(-value, 8, precision, false));
        }
    }
}

}  // namespace
