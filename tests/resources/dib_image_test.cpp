// Decoding palette bitmaps into RGBA: row order, palette lookup, row padding, and refusal of
// bitmaps of another kind or cut short.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "platform/dib_image.h"
#include "tests/support/case_name.h"

namespace {

// A 3x2 8-bit bitmap without file header; rows padded to 4 bytes. Row data is given in storage
// order; `height` negative means top-down.
std::vector<std::uint8_t> SmallDib(std::int32_t height) {
    const std::uint8_t palette[] = {10, 20, 30, 0, 40, 50, 60, 0, 70, 80, 90, 0};  // B, G, R, 0
    const std::uint8_t rows[] = {0, 1, 2, 0xEE, 2, 2, 0, 0xEE};
    std::vector<std::uint8_t> dib(40 + sizeof palette + sizeof rows, 0);
    const auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(dib.data() + at, &v, 4); };
    put32(0, 40);
    put32(4, 3);
    put32(8, static_cast<std::uint32_t>(height));
    dib[12] = 1;   // planes
    dib[14] = 8;   // bits per pixel
    put32(32, 3);  // colours used
    std::memcpy(dib.data() + 40, palette, sizeof palette);
    std::memcpy(dib.data() + 40 + sizeof palette, rows, sizeof rows);
    return dib;
}

std::vector<std::uint8_t> Rgba(const RgbaImage& image, int x, int y) {
    return {image.Pixel(x, y), image.Pixel(x, y) + 4};
}

TEST(DibImage, BottomUpRowsComeOutTopRowFirstThroughThePalette) {
    const RgbaImage image = DecodeDib(SmallDib(2));
    ASSERT_EQ(image.width, 3);
    ASSERT_EQ(image.height, 2);
    // The second stored row is the top one.
    EXPECT_EQ(Rgba(image, 0, 0), (std::vector<std::uint8_t>{90, 80, 70, 255}));
    EXPECT_EQ(Rgba(image, 2, 0), (std::vector<std::uint8_t>{30, 20, 10, 255}));
    EXPECT_EQ(Rgba(image, 1, 1), (std::vector<std::uint8_t>{60, 50, 40, 255}));
}

TEST(DibImage, TopDownRowsComeOutInStoredOrder) {
    const RgbaImage image = DecodeDib(SmallDib(-2));
    ASSERT_EQ(image.height, 2);
    EXPECT_EQ(Rgba(image, 0, 0), (std::vector<std::uint8_t>{30, 20, 10, 255}));
    EXPECT_EQ(Rgba(image, 0, 1), (std::vector<std::uint8_t>{90, 80, 70, 255}));
}

TEST(DibImage, FileHeaderIsCheckedAndSkipped) {
    std::vector<std::uint8_t> file = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 14 + 40 + 12, 0, 0, 0};
    const std::vector<std::uint8_t> dib = SmallDib(2);
    file.insert(file.end(), dib.begin(), dib.end());
    EXPECT_EQ(Rgba(DecodeDibFile(file), 1, 1), (std::vector<std::uint8_t>{60, 50, 40, 255}));
    file[0] = 'X';
    EXPECT_THROW(DecodeDibFile(file), std::runtime_error);
}

struct BadDib {
    const char* name;
    std::size_t at;       // byte to change, or the new size when `truncate`
    std::uint8_t value;
    bool truncate;
};

void PrintTo(const BadDib& c, std::ostream* out) { *out << c.name; }

class RejectedDib : public testing::TestWithParam<BadDib> {};

TEST_P(RejectedDib, ThrowsInsteadOfReadingPastTheData) {
    std::vector<std::uint8_t> dib = SmallDib(2);
    if (GetParam().truncate)
        dib.resize(GetParam().at);
    else
        dib[GetParam().at] = GetParam().value;
    EXPECT_THROW(DecodeDib(dib), std::runtime_error);
}

constexpr BadDib kBad[] = {
    {"header_cut_short", 39, 0, true},
    {"pixels_cut_short", 40 + 12 + 7, 0, true},
    {"other_header_size", 0, 108, false},
    {"twenty_four_bits", 14, 24, false},
    {"run_length_compressed", 16, 1, false},
    {"index_past_palette", 40 + 12 + 2, 3, false},
    {"zero_width", 4, 0, false},
};
INSTANTIATE_TEST_SUITE_P(Malformed, RejectedDib, testing::ValuesIn(kBad), CaseName());

}  // namespace
