// Writes an 8-bit device-independent bitmap file.
#include "dib_file.h"

#include "byte_writer.h"

std::vector<std::uint8_t> EncodeDibFile(const IndexedImage& image) {
    constexpr std::uint32_t kFileHeaderSize = 14;
    constexpr std::uint32_t kInfoHeaderSize = 40;
    constexpr std::uint32_t kPaletteSize = 256 * 4;
    constexpr std::uint32_t kPixelsPerMetre = 2835;  // 72 dots per inch
    // Rows are padded to a multiple of 4 bytes. For example, width 13 gives stride (13 + 3) & ~3 =
    // 16, so each row carries 3 zero bytes.
    const std::uint32_t stride = (static_cast<std::uint32_t>(image.width) + 3) & ~3u;
    const std::uint32_t pixel_bytes = stride * static_cast<std::uint32_t>(image.height);
    // 14 + 40 + 1024 = 1078. This counts exactly 256 palette entries, so the pixels land at this
    // offset only if the palette written below holds 256 colours.
    const std::uint32_t data_offset = kFileHeaderSize + kInfoHeaderSize + kPaletteSize;

    ByteWriter out;
    out.Text("BM");
    out.U32(data_offset + pixel_bytes);
    out.U16(0);
    out.U16(0);
    out.U32(data_offset);

    out.U32(kInfoHeaderSize);
    out.U32(static_cast<std::uint32_t>(image.width));
    // A positive height tells readers the first stored row is the bottom one, which is why the
    // loop below walks y from the last row up.
    out.U32(static_cast<std::uint32_t>(image.height));  // positive: rows bottom-up
    out.U16(1);                                          // planes
    out.U16(8);                                          // bits per pixel
    out.U32(0);                                          // no compression
    out.U32(pixel_bytes);
    out.U32(kPixelsPerMetre);
    out.U32(kPixelsPerMetre);
    out.U32(256);  // palette entries used
    out.U32(0);    // all of them important

    // Each palette entry is stored as blue, green, red, then a zero reserved byte.
    for (const Rgb& c : image.palette) {
        out.U8(c.b);
        out.U8(c.g);
        out.U8(c.r);
        out.U8(0);
    }
    for (int y = image.height - 1; y >= 0; --y) {
        const std::size_t row = static_cast<std::size_t>(y) * image.width;
        for (int x = 0; x < image.width; ++x) out.U8(image.indices[row + x]);
        for (std::uint32_t pad = image.width; pad < stride; ++pad) out.U8(0);
    }
    return out.Take();
}
