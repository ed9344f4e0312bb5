// Code page 1252 to and from Unicode and UTF-8.
#include "panelhost/drawing/code_page.h"

#include <array>
#include <cstdint>

namespace {

// Code page 1252 differs from Latin-1 only in 0x80 to 0x9F.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Encodes one code point in one, two or three bytes; every value reaching it here is below
// 0x10000. For 0xE9: 0xE9 >> 6 is 3, giving 0xC3, then 0xE9 & 0x3F is 0x29, giving 0xA9.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Bytes below 0x80 and from 0xA0 to 0xFF stand for the same code point. Any other code point is
// searched for in the table, where index plus 0x80 is the byte, and a code point the table lacks
// gives no byte.
std::optional<unsigned char> UnicodeToCodePage1252(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<unsigned char>(code);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == code) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

}  // namespace

char32_t CodePage1252ToUnicode(unsigned char byte) {
    // Only 0x80 to 0x9F go through the table: byte 0x85 reads entry 5.
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;
}

std::string CodePage1252ToUtf8(std::string_view text) {
    std::string out;
    for (char c : text) AppendUtf8(out, CodePage1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

// One invalid or unmappable character fails the whole text; no partial result is returned.
std::optional<std::string> Utf8ToCodePage1252(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else {
            return std::nullopt;   // four-byte sequences hold nothing the code page has
        }
        // A lead byte whose continuation bytes would run past the end of the text fails the
        // conversion.
        if (i + extra >= text.size() && extra > 0) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            // C3 A9 decodes as (0x03 << 6) | 0x29 = 0xE9, which then maps straight to byte 0xE9.
            code = (code << 6) | (next & 0x3F);
        }
        const auto byte = UnicodeToCodePage1252(code);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
        i += 1 + extra;
    }
    return out;
}
