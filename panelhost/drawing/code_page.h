// Display texts are bytes in code page 1252; scenarios and terminals speak UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The Unicode code point of a code page 1252 byte (undefined bytes map to themselves).
char32_t CodePage1252ToUnicode(unsigned char byte);

std::string CodePage1252ToUtf8(std::string_view text);

// Converts UTF-8 to code page 1252; empty when the text is not valid UTF-8 or holds a
// character the code page lacks.
std::optional<std::string> Utf8ToCodePage1252(std::string_view text);
