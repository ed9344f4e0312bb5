// Draws the string elements' texts with FreeType: one line, centred in a box, anti-aliased.
// The fonts are found by the Windows names the module gives: "Quartz" is a seven-segment face,
// "Arial" (and any other name) a plain sans-serif face.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/elements.h"
#include "panelhost/drawing/picture.h"

class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TextRenderer {
public:
    TextRenderer();   // throws FontError
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Draws `text` (code page 1252) centred in `box`. The size is the largest that fits
    // `max_length` digit cells into the box, so a display keeps one size whatever it shows.
    void DrawCentred(Picture& target, std::string_view text, const PixelBox& box,
                     std::string_view font_name, std::uint32_t max_length, Rgba colour);

private:
    struct Font;
    Font& FontNamed(std::string_view font_name);

    struct Library;
    std::unique_ptr<Library> library_;
    std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts_;
};
