// The text writer: wsprintfA of user32 on Windows, elsewhere a stand-in writing the same bytes.
#include "binding/win_text.h"

#include <cstring>

#if defined(_WIN32)
#include <windows.h>
#else
#include <charconv>
#endif

namespace {

// wsprintfA writes at most 1024 characters; the texts here are far shorter.
constexpr std::size_t SCRATCH_CHARS = 16;

// Copies at most capacity - 1 bytes and then a NUL. A null text or a zero capacity writes nothing.
void CopyCut(char* text, std::size_t capacity, const char* source, std::size_t length) {
    if (text == nullptr || capacity == 0) return;
    if (length > capacity - 1) length = capacity - 1;
    std::memcpy(text, source, length);
    text[length] = '\0';
}

}  // namespace

#if defined(_WIN32)

void WinTextNumber(char* text, std::size_t capacity, std::int32_t number) {
    char scratch[SCRATCH_CHARS];
    // wsprintfA returns the number of characters written, not counting the NUL.
    const int length = wsprintfA(scratch, "%02d", static_cast<int>(number));
    CopyCut(text, capacity, scratch, static_cast<std::size_t>(length));
}

void WinTextBlank(char* text, std::size_t capacity, int width) {
    // Widths outside 1 to 9 write nothing, which keeps the width to a single format digit.
    if (width < 1 || width > 9) return;
    // For example, width 9 builds the format "%9s".
    const char format[4] = {'%', static_cast<char>('0' + width), 's', '\0'};
    char scratch[SCRATCH_CHARS];
    const int length = wsprintfA(scratch, format, "");
    CopyCut(text, capacity, scratch, static_cast<std::size_t>(length));
}

#else

void WinTextNumber(char* text, std::size_t capacity, std::int32_t number) {
    char digits[SCRATCH_CHARS];
    char* first = digits;
    // A leading zero is added only for 0 to 9. So 7 gives "07", 12 gives "12", and -5 gives "-5".
    if (number >= 0 && number < 10) *first++ = '0';   // a negative number is 2 wide already
    const auto result = std::to_chars(first, digits + sizeof digits, number);
    CopyCut(text, capacity, digits, static_cast<std::size_t>(result.ptr - digits));
}

void WinTextBlank(char* text, std::size_t capacity, int width) {
    if (width < 1 || width > 9) return;
    // Nine spaces, enough for the largest width allowed.
    const char spaces[] = "         ";
    CopyCut(text, capacity, spaces, static_cast<std::size_t>(width));
}

#endif
