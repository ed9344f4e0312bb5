// Reads an 8-bit device-independent bitmap into RGBA pixels.
#include "platform/dib_image.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kFileHeaderSize = 14;

// Copies four bytes at `at` in host byte order; memcpy avoids an unaligned read, and the caller
// must already know the bytes are there.
std::uint32_t U32(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint32_t value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

std::uint16_t U16(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint16_t value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error("bitmap: " + what); }

}  // namespace

RgbaImage DecodeDib(std::span<const std::uint8_t> dib) {
    if (dib.size() < kInfoHeaderSize) Fail("shorter than its 40-byte header");
    // Fields of the 40-byte info header: width at 4, height at 8, bits per pixel at 14,
    // compression at 16, palette entries used at 32.
    if (U32(dib, 0) != kInfoHeaderSize) Fail("header size " + std::to_string(U32(dib, 0)) + ", not 40");
    const auto width = static_cast<std::int32_t>(U32(dib, 4));
    const auto stored_height = static_cast<std::int32_t>(U32(dib, 8));
    const std::uint16_t bits = U16(dib, 14);
    const std::uint32_t compression = U32(dib, 16);
    std::uint32_t colours = U32(dib, 32);
    if (bits != 8) Fail(std::to_string(bits) + " bits per pixel, only 8 are read");
    if (compression != 0) Fail("compressed (method " + std::to_string(compression) + ")");
    // A negative height means rows stored top-down; the 65535 limits keep the size products below
    // in range.
    if (width <= 0 || width > 65535 || stored_height == 0 || stored_height > 65535 ||
        stored_height < -65535)
        Fail("size " + std::to_string(width) + "x" + std::to_string(stored_height));
    // Zero entries means the full 256-entry palette of an 8-bit bitmap.
    if (colours == 0) colours = 256;
    if (colours > 256) Fail(std::to_string(colours) + " palette entries");

    const bool bottom_up = stored_height > 0;
    const int height = bottom_up ? stored_height : -stored_height;
    const std::size_t palette_at = kInfoHeaderSize;
    // Each palette entry takes 4 bytes, so 16 colours put the pixels at 40 + 64 = 104.
    const std::size_t pixels_at = palette_at + 4 * std::size_t{colours};
    // Rows are padded to a multiple of 4 bytes: width 5 gives a stride of 8.
    const std::size_t stride = (static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
    // One check of the whole pixel block covers every row read in the loop below.
    if (dib.size() < pixels_at + stride * height)
        Fail("cut short: " + std::to_string(dib.size()) + " bytes for " + std::to_string(width) +
             "x" + std::to_string(height));

    RgbaImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        // Bottom-up storage puts the bottom row first: with height 10, output row 0 reads stored
        // row 9.
        const std::size_t row = pixels_at + stride * static_cast<std::size_t>(bottom_up ? height - 1 - y : y);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t index = dib[row + x];
            if (index >= colours) Fail("pixel index " + std::to_string(index) + " past the palette");
            const std::uint8_t* entry = dib.data() + palette_at + 4 * std::size_t{index};
            std::uint8_t* out = image.rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            // Palette entries are stored blue, green, red, reserved; they become red, green, blue
            // with opaque alpha.
            out[0] = entry[2];
            out[1] = entry[1];
            out[2] = entry[0];
            out[3] = 255;
        }
    }
    return image;
}

// The info header is decoded first, so its size checks have passed before its palette count at 14
// + 32 is read; the file header's offset at 10 must then point just past the palette, where
// DecodeDib reads the pixels: 256 colours give 14 + 40 + 1024 = 1078.
RgbaImage DecodeDibFile(std::span<const std::uint8_t> file) {
    if (file.size() < kFileHeaderSize || file[0] != 'B' || file[1] != 'M') Fail("no 'BM' file header");
    const std::uint32_t pixels_at = U32(file, 10);
    const RgbaImage image = DecodeDib(file.subspan(kFileHeaderSize));
    const std::size_t colours = U32(file, kFileHeaderSize + 32) == 0 ? 256 : U32(file, kFileHeaderSize + 32);
    if (pixels_at != kFileHeaderSize + kInfoHeaderSize + 4 * colours)
        Fail("pixel data offset " + std::to_string(pixels_at) + " does not follow the palette");
    return image;
}
