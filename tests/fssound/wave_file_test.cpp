// Reading a sound resource's wave file: the committed click as the real sound libraries play
// it, and the files they refuse, each named by what is wrong with it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fssound/wave_file.h"
#include "tests/support/case_name.h"
#include "tests/support/file_bytes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low byte first, as RIFF's little-endian fields need, and keeps only the low 16 bits
// of value; 0x1234 gives 0x34 then 0x12.
void PutU16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Two little-endian halves, low half first, so 16 becomes 10 00 00 00 in hex.
void PutU32(Bytes& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

// Writes the four characters of id without the literal's closing NUL, then the body's size (not
// counting the pad), then the body. An odd body gets one zero byte so the next chunk starts at an
// even offset; a 3-byte body takes 4 + 4 + 3 + 1 = 12 bytes.
void PutChunk(Bytes& out, const char (&id)[5], const Bytes& body) {
    out.insert(out.end(), id, id + 4);
    PutU32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2 == 1) out.push_back(0);
}

// A format chunk's body: tag, channels, rate, bytes a second, block align, bits.
Bytes Format(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
             std::uint16_t block_align) {
    Bytes body;
    PutU16(body, tag);
    PutU16(body, channels);
    PutU32(body, rate);
    // Bytes a second follow from rate times block align; kMonoFormat gives 22050 x 2 = 44100.
    PutU32(body, rate * block_align);
    PutU16(body, block_align);
    PutU16(body, bits);
    return body;
}

// The size field counts the 4-byte form type plus the chunks but not the 8 bytes of "RIFF" and
// size, so an empty chunk list gives a size of 4.
Bytes Riff(const Bytes& chunks, const char (&kind)[5] = "WAVE") {
    Bytes out = {'R', 'I', 'F', 'F'};
    PutU32(out, static_cast<std::uint32_t>(chunks.size() + 4));
    out.insert(out.end(), kind, kind + 4);
    out.insert(out.end(), chunks.begin(), chunks.end());
    return out;
}

// Eight bytes: four mono 16-bit frames under kMonoFormat, and an even count, so PutChunk adds no
// pad.
const Bytes kSamples = {1, 2, 3, 4, 5, 6, 7, 8};
// PCM tag 1, one channel, 22050 Hz, 16 bits, and a block align of 2 bytes, one frame.
const Bytes kMonoFormat = Format(1, 1, 22050, 16, 2);

TEST(ClickWave, IsMonoSixteenBitAt22050HzWith1561Frames) {
    const Bytes file = FileBytes(std::filesystem::path(RESOURCE_DIR) / "click.wav");
    const auto wave = ReadWave(file);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->format, (WaveFormat{1, 22050, 16}));
    // 1561 frames of 2 bytes each, one 16-bit channel.
    EXPECT_EQ(wave->samples.size(), 1561u * 2);
    // After the RIFF header, "fmt " (16 bytes) and "fact" (4 bytes): the data chunk's body.
    EXPECT_EQ(wave->samples.data(), file.data() + 56);
}

// The reader has to step over the LIST chunk's pad byte; landing one byte early would misread the
// data chunk's id.
TEST(Wave, PassesOverOtherChunksKeepingOddOnesPadded) {
    Bytes chunks;
    PutChunk(chunks, "fmt ", kMonoFormat);
    PutChunk(chunks, "LIST", {'a', 'b', 'c'});   // odd size, one pad byte follows
    PutChunk(chunks, "data", kSamples);
    const Bytes file = Riff(chunks);
    const auto wave = ReadWave(file);
    ASSERT_TRUE(wave);
    EXPECT_EQ(Bytes(wave->samples.begin(), wave->samples.end()), kSamples);
}

// A stereo 16-bit frame is 4 bytes, so 6 bytes hold one whole frame and half of the next; only the
// 4 bytes of the whole frame come back.
TEST(Wave, GivesTheWholeFramesOfADataChunkEndingInPartOfOne) {
    Bytes chunks;
    PutChunk(chunks, "fmt ", Format(1, 2, 8000, 16, 4));
    PutChunk(chunks, "data", {1, 2, 3, 4, 5, 6});
    const auto wave = ReadWave(Riff(chunks));
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->format, (WaveFormat{2, 8000, 16}));
    EXPECT_EQ(wave->samples.size(), 4u);
}

// name labels each instantiated case through CaseName().
struct RefusedCase {
    const char* name;
    Bytes file;
};

// A data chunk follows, so the format body is all that differs from a file that is read.
Bytes WithFormat(const Bytes& format) {
    Bytes chunks;
    PutChunk(chunks, "fmt ", format);
    PutChunk(chunks, "data", kSamples);
    return Riff(chunks);
}

// The data header is written by hand, so its size can disagree with the 8 bytes that follow. A
// claim of 9 reaches one byte past the end; 0xFFFFFFF8 is a size that wraps when added to the
// chunk's offset in 32-bit arithmetic.
Bytes DataChunkClaiming(std::uint32_t size) {
    Bytes chunks;
    PutChunk(chunks, "fmt ", kMonoFormat);
    chunks.insert(chunks.end(), {'d', 'a', 't', 'a'});
    PutU32(chunks, size);
    chunks.insert(chunks.end(), kSamples.begin(), kSamples.end());
    return Riff(chunks);
}

Bytes DataBeforeFormat() {
    Bytes chunks;
    PutChunk(chunks, "data", kSamples);
    PutChunk(chunks, "fmt ", kMonoFormat);
    return Riff(chunks);
}

Bytes FormatOnly() {
    Bytes chunks;
    PutChunk(chunks, "fmt ", kMonoFormat);
    return Riff(chunks);
}

// At 40 bytes the file stops inside the data chunk's header: 12 for the RIFF header and 24 for the
// format chunk leave the data header starting at 36.
Bytes Truncated(Bytes file, std::size_t size) {
    file.resize(size);
    return file;
}

// The 14-byte format body ends before the bits field. A block align of 4 does not match one
// channel of 16 bits.
const RefusedCase kRefused[] = {
    {"empty", {}},
    {"not_riff", Bytes{'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
    {"riff_of_another_kind", Riff({}, "AVI ")},
    {"compressed_samples", WithFormat(Format(2, 1, 22050, 4, 1))},   // ADPCM
    {"floating_point_samples", WithFormat(Format(3, 1, 22050, 32, 4))},
    {"three_channels", WithFormat(Format(1, 3, 22050, 16, 6))},
    {"no_channel", WithFormat(Format(1, 0, 22050, 16, 0))},
    {"twenty_four_bits", WithFormat(Format(1, 1, 22050, 24, 3))},
    {"zero_rate", WithFormat(Format(1, 1, 0, 16, 2))},
    {"block_align_not_a_frame", WithFormat(Format(1, 1, 22050, 16, 4))},
    {"format_chunk_too_short", WithFormat(Bytes(kMonoFormat.begin(), kMonoFormat.begin() + 14))},
    {"data_before_format", DataBeforeFormat()},
    {"no_data_chunk", FormatOnly()},
    {"data_chunk_past_the_end", DataChunkClaiming(9)},
    {"data_chunk_size_near_4_GiB", DataChunkClaiming(0xFFFFFFF8u)},
    {"cut_inside_a_chunk_header", Truncated(WithFormat(kMonoFormat), 40)},
};

class RefusedWave : public testing::TestWithParam<RefusedCase> {};

// Each case passes only if ReadWave gives nothing.
TEST_P(RefusedWave, GivesNothing) { EXPECT_FALSE(ReadWave(GetParam().file)); }

INSTANTIATE_TEST_SUITE_P(Files, RefusedWave, testing::ValuesIn(kRefused), CaseName());

}  // namespace
