// Turning a palette bitmap into RGBA pixels for drawing. Reads 8-bit uncompressed
// device-independent bitmaps, stored bottom-up or top-down.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // top row first, red, green, blue, alpha 255 per pixel

    const std::uint8_t* Pixel(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

// `dib` starts at the 40-byte info header, as a bitmap resource does. Throws
// std::runtime_error naming what is wrong when the bitmap is of another kind or cut short.
RgbaImage DecodeDib(std::span<const std::uint8_t> dib);
// The same for a whole .bmp file, which starts with the 14-byte file header.
RgbaImage DecodeDibFile(std::span<const std::uint8_t> file);
