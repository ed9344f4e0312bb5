// Reading a sound resource: a whole RIFF WAVE file of PCM samples, as the module's click
// (resources/click.wav) is one. The real sound libraries play what this finds.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

// The format of a wave's samples: what a wave output is opened with.
struct WaveFormat {
    std::uint16_t channels = 0;             // 1 mono, 2 stereo
    std::uint32_t samples_per_second = 0;   // frames a second, Hz: 22050 for the click
    std::uint16_t bits_per_sample = 0;      // 8 (unsigned) or 16 (signed, little-endian)

    // Bytes of one frame: a sample of every channel.
    std::uint16_t BlockAlign() const {
        return static_cast<std::uint16_t>(channels * (bits_per_sample / 8));
    }
    friend bool operator==(const WaveFormat&, const WaveFormat&) = default;
};

struct Wave {
    WaveFormat format;
    std::span<const std::uint8_t> samples;  // the data chunk's whole frames, inside the file
};

// The format and samples of a wave file; nothing when it is not a RIFF WAVE file with a PCM
// "fmt " chunk of 1 or 2 channels at 8 or 16 bits followed by a "data" chunk, or when a chunk
// runs past the end. Chunks of other kinds ("fact", "LIST") are passed over. A data chunk
// that ends in part of a frame gives its whole frames.
std::optional<Wave> ReadWave(std::span<const std::uint8_t> file);
