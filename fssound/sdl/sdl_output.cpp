// The Linux sound library's output: SDL2's audio. The device is opened for the sound's own
// format (SDL converts, should the system's device want another) and fed by SDL's queue, so a
// play returns at once; SDL's audio thread plays the queued samples. Whichever driver SDL
// picks (SDL_AUDIODRIVER chooses one: "disk" writes what plays to SDL_DISKAUDIOFILE), no
// driver or no device makes Start fail.
#include <SDL.h>

#include "fssound/sound_output.h"
#include "fssound/sound_player.h"

namespace {

// Frames SDL asks for at a time: 512 at 22 050 Hz is 23 ms, the most a click waits to start.
constexpr Uint16 BUFFER_FRAMES = 512;

class SdlOutput final : public SoundOutput {
public:
    bool Start(const WaveFormat& format, std::span<const std::uint8_t> samples) override {
        if (device_ != 0 && !(format == format_)) Stop();
        if (device_ == 0 && !Open(format)) return false;
        SDL_ClearQueuedAudio(device_);
        if (SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size())) != 0) {
            Stop();
            return false;
        }
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    void Stop() override {
        if (device_ == 0) return;
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    // Audio is started only while a device is open, so that each opening reads SDL's settings
    // afresh and a library that never plays never starts SDL's audio.
    bool Open(const WaveFormat& format) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        SDL_AudioSpec wanted{};
        wanted.freq = static_cast<int>(format.samples_per_second);
        wanted.format = format.bits_per_sample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
        wanted.channels = static_cast<Uint8>(format.channels);
        wanted.samples = BUFFER_FRAMES;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device_ == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        format_ = format;
        return true;
    }

    SDL_AudioDeviceID device_ = 0;   // 0: closed
    WaveFormat format_;              // of the open device
};

}  // namespace

SoundPlayer& LibraryPlayer() {
    static SdlOutput output;
    static SoundPlayer player(output);
    return player;
}
