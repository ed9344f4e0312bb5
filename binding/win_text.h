// The user library's text writer (wsprintfA of user32 on Windows; elsewhere a stand-in that
// gives the same bytes). The unit writes the waypoint number and the blank texts with it.
// Each writes at most capacity - 1 characters and a NUL; a longer text is cut.
#pragma once

#include <cstddef>
#include <cstdint>

// "%02d" of `number`.
void WinTextNumber(char* text, std::size_t capacity, std::int32_t number);

// "%<width>s" of an empty string: `width` spaces (width 1 to 9).
void WinTextBlank(char* text, std::size_t capacity, int width);
