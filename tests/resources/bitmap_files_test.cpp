// Every committed bitmap is an 8-bit palette DIB of its element's size, laid out as the host
// reads it, and only the update marker holds pure black.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/dib_image.h"
#include "resource_files.h"
#include "tests/support/case_name.h"

namespace {

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::uint32_t v;
    // memcpy reads the field at any offset without an aligned load, in the host's byte order.
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::uint16_t v;
    std::memcpy(&v, b.data() + at, 2);
    return v;
}

class BitmapFile : public testing::TestWithParam<BitmapCase> {};

TEST_P(BitmapFile, HeadersDescribeAnUncompressedBottomUp8BitImageOfTheElementSize) {
    const BitmapCase& bitmap = GetParam();
    const std::vector<std::uint8_t> file = ReadBitmapFile(bitmap);
    // Each pixel row is padded to a multiple of four bytes: a width of 33 gives a stride of 36.
    const std::uint32_t stride = (bitmap.width + 3) & ~3u;
    const std::uint32_t pixel_bytes = stride * bitmap.height;
    // The pixels start after the 14-byte file header, the 40-byte info header and 256 palette
    // entries of four bytes each, which is byte 1078.
    const std::uint32_t pixels_at = 14 + 40 + 256 * 4;

    ASSERT_EQ(file.size(), pixels_at + pixel_bytes);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    // The size field must equal the whole file length, which the size check just before it has
    // already tied to the header, palette and padded rows.
    EXPECT_EQ(U32(file, 2), file.size());
    EXPECT_EQ(U32(file, 6), 0u);  // reserved words
    EXPECT_EQ(U32(file, 10), pixels_at);

    EXPECT_EQ(U32(file, 14), 40u);  // info header size
    EXPECT_EQ(static_cast<std::int32_t>(U32(file, 18)), bitmap.width);
    EXPECT_EQ(static_cast<std::int32_t>(U32(file, 22)), bitmap.height);  // positive: bottom-up
    EXPECT_EQ(U16(file, 26), 1);                                          // planes
    EXPECT_EQ(U16(file, 28), 8);                                          // bits per pixel
    EXPECT_EQ(U32(file, 30), 0u);                                         // no compression
    EXPECT_EQ(U32(file, 34), pixel_bytes);
    EXPECT_EQ(U32(file, 46), 256u);  // palette entries

    // The fourth byte of each palette entry must be zero, and so must every padding byte at the
    // end of each row.
    for (std::size_t entry = 0; entry < 256; ++entry)
        ASSERT_EQ(file[54 + 4 * entry + 3], 0) << "palette entry " << entry;
    for (std::uint32_t row = 0; row < static_cast<std::uint32_t>(bitmap.height); ++row)
        for (std::uint32_t pad = bitmap.width; pad < stride; ++pad)
            ASSERT_EQ(file[pixels_at + row * stride + pad], 0) << "row padding of row " << row;
}

TEST_P(BitmapFile, OnlyTheUpdateMarkerHasPureBlackAndItIsAllBlack) {
    const BitmapCase& bitmap = GetParam();
    const RgbaImage image = DecodeDibFile(ReadBitmapFile(bitmap));
    int black = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.Pixel(x, y);
            // A pixel counts as black only when its red, green and blue are all zero.
            if (p[0] == 0 && p[1] == 0 && p[2] == 0) ++black;
        }
    // The bitmap with id 4180 must be black in every pixel, and every other bitmap must have no
    // black pixel at all.
    EXPECT_EQ(black, bitmap.id == 4180 ? image.width * image.height : 0);
}

INSTANTIATE_TEST_SUITE_P(AllBitmaps, BitmapFile, testing::ValuesIn(AllBitmaps()),
                         CaseNameBy{BitmapName});

}  // namespace
