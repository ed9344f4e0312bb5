// Reads the format and the samples of a PCM wave file, walking its RIFF chunks.
#include "fssound/wave_file.h"

#include <cstring>

namespace {

// The format tag that marks plain PCM; a "fmt " chunk with any other tag is refused.
constexpr std::uint16_t WAVE_FORMAT_PCM = 1;
constexpr std::size_t CHUNK_HEADER = 8;     // four-letter id, u32 size
constexpr std::size_t PCM_FORMAT_SIZE = 16;

// Little-endian, byte by byte, whatever the host's byte order.
std::uint16_t ReadU16(const std::uint8_t* at) {
    return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

std::uint32_t ReadU32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

// `id` is a four-letter literal plus its NUL; only the four letters are compared.
bool IsId(const std::uint8_t* at, const char (&id)[5]) { return std::memcmp(at, id, 4) == 0; }

std::optional<WaveFormat> ReadFormat(std::span<const std::uint8_t> chunk) {
    // Layout of the PCM fields: tag at 0, channels at 2, rate at 4, block align at 12, bits at 14.
    // Bytes past the first 16 are ignored.
    if (chunk.size() < PCM_FORMAT_SIZE || ReadU16(chunk.data()) != WAVE_FORMAT_PCM)
        return std::nullopt;
    WaveFormat format;
    format.channels = ReadU16(chunk.data() + 2);
    format.samples_per_second = ReadU32(chunk.data() + 4);
    format.bits_per_sample = ReadU16(chunk.data() + 14);
    const std::uint16_t block_align = ReadU16(chunk.data() + 12);
    if (format.channels < 1 || format.channels > 2) return std::nullopt;
    if (format.bits_per_sample != 8 && format.bits_per_sample != 16) return std::nullopt;
    // For example, stereo at 16 bits needs a block align of 2 * 2 = 4.
    if (format.samples_per_second == 0 || block_align != format.BlockAlign()) return std::nullopt;
    return format;
}

}  // namespace

std::optional<Wave> ReadWave(std::span<const std::uint8_t> file) {
    // "RIFF", a u32 size that is not checked, then "WAVE".
    if (file.size() < 12 || !IsId(file.data(), "RIFF") || !IsId(file.data() + 8, "WAVE"))
        return std::nullopt;
    std::optional<WaveFormat> format;
    std::size_t at = 12;
    // The padding step can leave `at` one past the end; the first test stops the loop before the
    // subtraction could wrap.
    while (at <= file.size() && file.size() - at >= CHUNK_HEADER) {
        const std::uint8_t* header = file.data() + at;
        const std::uint32_t size = ReadU32(header + 4);
        const std::size_t body = at + CHUNK_HEADER;
        // Compared against the room left rather than body + size, so a huge size cannot overflow
        // the sum.
        if (size > file.size() - body) return std::nullopt;
        const std::span<const std::uint8_t> chunk = file.subspan(body, size);
        if (IsId(header, "fmt ")) {
            // A later "fmt " chunk replaces an earlier one.
            format = ReadFormat(chunk);
            if (!format) return std::nullopt;
        } else if (IsId(header, "data")) {
            if (!format) return std::nullopt;
            const std::size_t frame = format->BlockAlign();
            // The frame size is at least 1, as ReadFormat demands. A 1001-byte chunk of 4-byte
            // frames gives 250 frames, 1000 bytes. The first data chunk ends the walk, and an
            // empty one gives empty samples.
            return Wave{*format, chunk.first(chunk.size() / frame * frame)};
        }
        // A chunk of odd size is followed by one pad byte.
        at = body + size + (size & 1);   // chunks start on even offsets
    }
    return std::nullopt;
}
