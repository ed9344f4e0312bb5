// Scanners and a formatter of the unit's text files' numbers, in the C locale's form whatever
// locale is set.
#include "store/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

const char* TextEnd(const char* text) {
    while (*text != '\0') ++text;
    return text;
}

// A float out of range: an infinity when the value is large, a zero when it is tiny, judged on
// the double (or, beyond the double's range too, on the exponent's sign).
float OutOfRangeFloat(const char* first, const char* last, bool hex) {
    double wide = 0;
    auto [end, error] = std::from_chars(first, last, wide,
                                        hex ? std::chars_format::hex : std::chars_format::general);
    bool large;
    if (error == std::errc()) {
        large = std::fabs(wide) >= 1.0;
    } else {
        large = true;
        for (const char* c = first; c != end; ++c) {
            if (*c == 'e' || *c == 'E' || *c == 'p' || *c == 'P') large = c[1] != '-';
        }
    }
    return large ? std::numeric_limits<float>::infinity() : 0.0f;
}

}  // namespace

const char* SkipSpace(const char* text) {
    while (IsSpace(*text)) ++text;
    return text;
}

const char* ScanInt32(const char* text, std::int32_t* value) {
    const char* c = SkipSpace(text);
    bool negative = *c == '-';
    if (*c == '-' || *c == '+') ++c;
    if (*c < '0' || *c > '9') return nullptr;
    std::int64_t magnitude = 0;
    constexpr std::int64_t kLimit = std::int64_t{1} << 31;
    for (; *c >= '0' && *c <= '9'; ++c) {
        magnitude = magnitude * 10 + (*c - '0');
        if (magnitude > kLimit) magnitude = kLimit;
    }
    std::int64_t signed_value = negative ? -magnitude : magnitude;
    if (signed_value > std::numeric_limits<std::int32_t>::max()) {
        signed_value = std::numeric_limits<std::int32_t>::max();
    }
    *value = static_cast<std::int32_t>(signed_value);
    return c;
}

const char* ScanFloat(const char* text, float* value) {
    const char* c = SkipSpace(text);
    bool negative = *c == '-';
    if (*c == '-' || *c == '+') ++c;
    if (*c == '-' || *c == '+') return nullptr;
    bool hex = c[0] == '0' && (c[1] == 'x' || c[1] == 'X');
    const char* first = hex ? c + 2 : c;
    // The prefix is followed by the digits: no second sign, as in "0x-1".
    if (hex && (*first == '-' || *first == '+')) return nullptr;
    const char* last = TextEnd(first);
    float magnitude = 0;
    auto [end, error] = std::from_chars(first, last, magnitude,
                                        hex ? std::chars_format::hex : std::chars_format::general);
    // No digits, including "0x" with no hexadecimal digits after it.
    if (error == std::errc::invalid_argument) return nullptr;
    if (error == std::errc::result_out_of_range) {
        magnitude = OutOfRangeFloat(first, end, hex);
    }
    *value = negative ? -magnitude : magnitude;
    return end;
}

std::size_t FormatInt(std::int32_t value, char* out, std::size_t room) {
    auto [end, error] = std::to_chars(out, out + room, value);
    return error == std::errc() ? static_cast<std::size_t>(end - out) : 0;
}

std::size_t FormatFixed8(double value, char* out, std::size_t room) {
    auto [end, error] = std::to_chars(out, out + room, value, std::chars_format::fixed, 8);
    return error == std::errc() ? static_cast<std::size_t>(end - out) : 0;
}
