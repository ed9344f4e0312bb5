// Legends drawn with a TrueType font through FreeType, anti-aliased, centred on a point.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "canvas.h"

class Font {
public:
    explicit Font(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Draws one line of ASCII text at `pixel_size` so that its inked area is centred on
    // (cx, cy), rounded to whole pixels.
    void DrawCentred(Canvas& canvas, std::string_view text, int pixel_size, double cx, double cy,
                     Rgb colour) const;

private:
    struct Library;
    std::unique_ptr<Library> library_;
};
