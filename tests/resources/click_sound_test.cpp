// The key click: the exact RIFF WAVE layout the sound library registers, and a sound that
// starts at once, dies away and ends in silence.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "resource_files.h"

namespace {

class ClickSound : public testing::Test {
protected:
    // The fixture reads the file again before each test, and the helpers below index it without
    // bounds checks, so each test asserts the size before reading.
    std::vector<std::uint8_t> wav = ReadFileBytes(ResourceDir() / "click.wav");

    // Copies four bytes at that offset in host byte order, which matches the file's little-endian
    // fields only on a little-endian machine.
    std::uint32_t U32(std::size_t at) const {
        std::uint32_t v;
        std::memcpy(&v, wav.data() + at, 4);
        return v;
    }
    std::uint16_t U16(std::size_t at) const {
        std::uint16_t v;
        std::memcpy(&v, wav.data() + at, 2);
        return v;
    }
    std::string Tag(std::size_t at) const { return {wav.begin() + at, wav.begin() + at + 4}; }
    // The samples start at 56: the "data" tag at 48, then its 4-byte size at 52. For example,
    // sample 1560 sits at 56 + 3120 = 3176, the last two bytes of the 3178-byte file.
    std::int16_t Sample(std::size_t n) const { return static_cast<std::int16_t>(U16(56 + 2 * n)); }
    // Root mean square over samples [from, to); `to` must be greater than `from`.
    double Rms(std::size_t from, std::size_t to) const {
        double sum = 0;
        for (std::size_t n = from; n < to; ++n) sum += double(Sample(n)) * Sample(n);
        return std::sqrt(sum / double(to - from));
    }
};

// The sizes agree with each other: 3170 = 3178 - 8, because the RIFF size leaves out the tag and
// the size field. 44100 = 22050 × 2 bytes per frame. 3122 = 1561 samples × 2, the same count the
// fact chunk gives, and 56 + 3122 = 3178.
TEST_F(ClickSound, IsA3178ByteMono16BitPcmWaveAt22050HzWithAFactChunk) {
    ASSERT_EQ(wav.size(), 3178u);
    EXPECT_EQ(Tag(0), "RIFF");
    EXPECT_EQ(U32(4), 3170u);
    EXPECT_EQ(Tag(8), "WAVE");
    EXPECT_EQ(Tag(12), "fmt ");
    EXPECT_EQ(U32(16), 16u);
    EXPECT_EQ(U16(20), 1);  // PCM
    EXPECT_EQ(U16(22), 1);  // channels
    EXPECT_EQ(U32(24), 22050u);
    EXPECT_EQ(U32(28), 44100u);
    EXPECT_EQ(U16(32), 2);   // block alignment
    EXPECT_EQ(U16(34), 16);  // bits per sample
    EXPECT_EQ(Tag(36), "fact");
    EXPECT_EQ(U32(40), 4u);
    EXPECT_EQ(U32(44), 1561u);
    EXPECT_EQ(Tag(48), "data");
    EXPECT_EQ(U32(52), 3122u);
}

TEST_F(ClickSound, SoundsLikeAClickLoudAtOnceThenDyingAwayToSilence) {
    ASSERT_EQ(wav.size(), 3178u);
    // At 22050 Hz, 110 samples are 5 ms. Samples 1341 to 1561 are the last 220 samples, 10 ms.
    const double first_5ms = Rms(0, 110);
    const double middle = Rms(440, 880);   // 20 to 40 ms
    const double last_10ms = Rms(1341, 1561);
    EXPECT_GT(first_5ms, 3000.0);
    EXPECT_LT(middle, first_5ms / 4);
    EXPECT_LT(last_10ms, first_5ms / 50);
    EXPECT_LE(std::abs(Sample(1560)), 4);
    int peak = 0;
    // The largest magnitude over every sample; it must stay below the 16-bit maximum.
    for (std::size_t n = 0; n < 1561; ++n) peak = std::max(peak, std::abs(int(Sample(n))));
    EXPECT_LT(peak, 32767) << "clipped";
}

}  // namespace
