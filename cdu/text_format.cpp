// printf's conversions of the display texts, written as the C locale writes them into a host text
// buffer.
#include "cdu/text_format.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>

namespace {

constexpr int MAX_PRECISION = 20;
// Room for the longest fixed-point text: sign, 309 integer digits, point and fraction.
constexpr std::size_t FIXED_CHARS_MAX = 1 + 309 + 1 + MAX_PRECISION;

// Room left for characters before the terminating NUL.
std::size_t Room(const TextBuffer& out) {
    return out.length + 1 < out.capacity ? out.capacity - 1 - out.length : 0;
}

// Each character that fits is written and the text kept NUL-terminated; the length counts
// every character, written or cut off.
void PutChars(TextBuffer& out, const char* first, const char* last) {
    const std::size_t count = static_cast<std::size_t>(last - first);
    const std::size_t fitting = count < Room(out) ? count : Room(out);
    char* to = out.text + out.length;
    for (std::size_t k = 0; k < fitting; ++k) to[k] = first[k];
    if (fitting > 0) to[fitting] = '\0';
    out.length += count;
}

void PutRepeated(TextBuffer& out, char c, int count) {
    if (count <= 0) return;
    const std::size_t wanted = static_cast<std::size_t>(count);
    const std::size_t fitting = wanted < Room(out) ? wanted : Room(out);
    char* to = out.text + out.length;
    for (std::size_t k = 0; k < fitting; ++k) to[k] = c;
    if (fitting > 0) to[fitting] = '\0';
    out.length += wanted;
}

void Put(TextBuffer& out, char c) {
    PutChars(out, &c, &c + 1);
}

// magnitude * scale as its rounded value plus the exact rest. A scale of at most 10^4 has at
// most 10 significant bits: with the magnitude cut into its upper 43 and lower 10 significant
// bits both partial products are exact, their sum rounds once to the rounded product, and the
// rest of that sum is exact too (two-sum). Plain double arithmetic: no library's fused
// multiply-add has to be exact.
struct ScaledValue {
    double rounded;
    double rest;
};

ScaledValue Scale(double magnitude, double scale) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const double high = std::bit_cast<double>(bits & ~std::uint64_t{0x3FF});
    const double high_product = high * scale;
    const double low_product = (magnitude - high) * scale;
    const double rounded = high_product + low_product;
    const double high_part = rounded - low_product;
    const double low_part = rounded - high_part;
    return {rounded, (high_product - high_part) + (low_product - low_part)};
}

// Fixed-point text of a finite value with at most 4 decimals whose scaled magnitude stays
// below 2^52, rounded exactly as printf rounds the binary value: to the nearer neighbour, a
// tie to the even one. The product with the power of ten is split into its rounded value and
// the exact rest, which tells on which side of a half the value lies. Returns null when the
// value is outside that range, for the general conversion to handle.
char* FixedFast(char* out, double value, int precision) {
    constexpr double SCALE[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    constexpr double LIMIT = 4503599627370496.0;   // 2^52
    if (precision > 4 || !(std::fabs(value) * SCALE[precision] < LIMIT)) return nullptr;
    const double magnitude = std::fabs(value);
    const double scale = SCALE[precision];
    const auto [scaled, rest] = Scale(magnitude, scale);
    double whole = std::floor(scaled);
    // Below 2^52 the fraction and 0.5 are whole multiples of the product's unit in the last
    // place, which exceeds twice the rest: only an exact half needs the rest to decide.
    const double fraction = scaled - whole;                     // exact
    if (fraction > 0.5 || (fraction == 0.5 && rest > 0)) whole += 1;
    if (fraction == 0.5 && rest == 0 && std::fmod(whole, 2.0) != 0) whole += 1;
    const auto units = static_cast<std::uint64_t>(whole);
    if (std::signbit(value)) *out++ = '-';
    const auto divisor = static_cast<std::uint64_t>(scale);
    out = std::to_chars(out, out + 20, units / divisor).ptr;
    if (precision == 0) return out;
    *out++ = '.';
    std::uint64_t decimals = units % divisor;
    for (int k = precision - 1; k >= 0; --k) {
        out[k] = static_cast<char>('0' + decimals % 10);
        decimals /= 10;
    }
    return out + precision;
}

// Pads `first`..`last` to `width`: zeros after the sign, or spaces in front.
void PutPadded(TextBuffer& out, const char* first, const char* last, int width, bool zero_pad) {
    const int padding = width - static_cast<int>(last - first);
    if (padding <= 0) {
        PutChars(out, first, last);
        return;
    }
    if (!zero_pad) {
        PutRepeated(out, ' ', padding);
        PutChars(out, first, last);
        return;
    }
    if (*first == '-') Put(out, *first++);
    PutRepeated(out, '0', padding);
    PutChars(out, first, last);
}

}  // namespace

TextBuffer StartText(char* text, std::size_t capacity) {
    if (text == nullptr) capacity = 0;
    if (capacity > 0) text[0] = '\0';
    return TextBuffer{text, capacity, 0};
}

void AppendString(TextBuffer& out, const char* string, int width) {
    const char* last = string + std::strlen(string);
    PutPadded(out, string, last, width, false);
}

void AppendInt(TextBuffer& out, std::int32_t value, int width, bool zero_pad) {
    char digits[12];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    PutPadded(out, digits, result.ptr, width, zero_pad);
}

void AppendFixed(TextBuffer& out, double value, int width, int precision, bool zero_pad) {
    if (precision < 0) precision = 0;
    if (precision > MAX_PRECISION) precision = MAX_PRECISION;
    char digits[FIXED_CHARS_MAX];
    char* end = FixedFast(digits, value, precision);
    if (end == nullptr) {
        end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed,
                            precision).ptr;
    }
    PutPadded(out, digits, end, width, zero_pad && std::isfinite(value));
}
