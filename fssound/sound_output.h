// The system's wave output as a real sound library plays through it: SDL2's audio on Linux
// (fssound/sdl), the Win32 waveOut functions on Windows (fssound/waveout). The player
// (sound_player.h) decides what plays; an output only opens the device, plays and stops.
#pragma once

#include <cstdint>
#include <span>

#include "fssound/wave_file.h"

class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Starts `samples` (whole frames of `format`) at once, cutting short whatever this output
    // still plays; opens the device first when it is closed or open for another format.
    // Returns false, with the device closed, when there is no device to play on or it refuses
    // the sound. Returns without waiting for the sound to end; `samples` stay untouched and
    // alive until the next Start or Stop.
    virtual bool Start(const WaveFormat& format, std::span<const std::uint8_t> samples) = 0;

    // Stops what plays and closes the device; nothing when it is closed.
    virtual void Stop() = 0;
};
