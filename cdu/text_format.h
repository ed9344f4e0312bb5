// Writes display texts into a host text buffer with the results of printf's conversions as
// the C locale gives them, whatever locale the process runs in: "%<w>s", "%<w>d", "%0<w>d",
// "%<w>.<p>f" and "%0<w>.<p>f". Nothing is allocated. A text longer than the buffer is cut at
// the buffer's end, as snprintf cuts it, and the buffer always ends with a NUL.
#pragma once

#include <cstddef>
#include <cstdint>

struct TextBuffer {
    char* text;             // host buffer, or null for none
    std::size_t capacity;   // bytes, terminating NUL included
    std::size_t length;     // characters of the text so far, including any cut off
};

// Empties `text` and starts a new text in it.
TextBuffer StartText(char* text, std::size_t capacity);

// "%<width>s".
void AppendString(TextBuffer& out, const char* string, int width);
// "%<width>d", or "%0<width>d" when zero_pad.
void AppendInt(TextBuffer& out, std::int32_t value, int width, bool zero_pad);
// "%<width>.<precision>f", or "%0<width>.<precision>f" when zero_pad; precision 0 to 20.
// Infinities and NaN read "inf" and "nan" with their sign, padded with spaces.
void AppendFixed(TextBuffer& out, double value, int width, int precision, bool zero_pad);
