// The Windows sound library's output: the system's wave output (waveOut, winmm). The device
// is opened through the wave mapper for the sound's own format and handed the samples in one
// buffer; waveOutWrite returns at once and the device plays on by itself. No device, or one
// that refuses the format, makes Start fail.
#include <windows.h>
#include <mmsystem.h>

#include "fssound/sound_output.h"
#include "fssound/sound_player.h"

namespace {

class WaveOutOutput final : public SoundOutput {
public:
    bool Start(const WaveFormat& format, std::span<const std::uint8_t> samples) override {
        if (device_ != nullptr && !(format == format_)) Stop();
        if (device_ == nullptr && !Open(format)) return false;
        Release();
        header_ = WAVEHDR{};
        // The device only reads the buffer.
        header_.lpData = reinterpret_cast<LPSTR>(const_cast<std::uint8_t*>(samples.data()));
        header_.dwBufferLength = static_cast<DWORD>(samples.size());
        if (waveOutPrepareHeader(device_, &header_, sizeof header_) != MMSYSERR_NOERROR) {
            Stop();
            return false;
        }
        prepared_ = true;
        if (waveOutWrite(device_, &header_, sizeof header_) != MMSYSERR_NOERROR) {
            Stop();
            return false;
        }
        return true;
    }

    void Stop() override {
        if (device_ == nullptr) return;
        Release();
        waveOutClose(device_);
        device_ = nullptr;
    }

private:
    bool Open(const WaveFormat& format) {
        WAVEFORMATEX wanted{};
        wanted.wFormatTag = WAVE_FORMAT_PCM;
        wanted.nChannels = format.channels;
        wanted.nSamplesPerSec = format.samples_per_second;
        wanted.wBitsPerSample = format.bits_per_sample;
        wanted.nBlockAlign = format.BlockAlign();
        wanted.nAvgBytesPerSec = format.samples_per_second * format.BlockAlign();
        HWAVEOUT opened = nullptr;
        if (waveOutOpen(&opened, WAVE_MAPPER, &wanted, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR)
            return false;
        device_ = opened;
        format_ = format;
        return true;
    }

    // Stops the buffer playing, if any, and gives it back.
    void Release() {
        if (!prepared_) return;
        waveOutReset(device_);
        waveOutUnprepareHeader(device_, &header_, sizeof header_);
        prepared_ = false;
    }

    HWAVEOUT device_ = nullptr;   // null: closed
    WaveFormat format_;           // of the open device
    WAVEHDR header_{};            // the buffer handed to the device
    bool prepared_ = false;       // header_ is prepared, and perhaps playing
};

}  // namespace

SoundPlayer& LibraryPlayer() {
    static WaveOutOutput output;
    static SoundPlayer player(output);
    return player;
}
