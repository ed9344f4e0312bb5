#include "cdu/text_format.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

constexpr int MAX_PRECISION = 20;
// Room for the longest fixed-point text: sign, 309 integer digits, point and fraction.
constexpr std::size_t FIXED_CHARS_MAX = 1 + 309 + 1 + MAX_PRECISION;

void Put(TextBuffer& out, char c) {
    if (out.length + 1 < out.capacity) {
        out.text[out.length] = c;
        out.text[out.length + 1] = '\0';
    }
    ++out.length;
}

void PutRepeated(TextBuffer& out, char c, int count) {
    for (int i = 0; i < count; ++i) Put(out, c);
}

void PutChars(TextBuffer& out, const char* first, const char* last) {
    for (; first != last; ++first) Put(out, *first);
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
    const auto result = std::to_chars(digits, digits + sizeof digits, value,
                                      std::chars_format::fixed, precision);
    PutPadded(out, digits, result.ptr, width, zero_pad && std::isfinite(value));
}
