// Synthesises the key click and writes it as a RIFF WAVE file.
#include "click_sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "byte_writer.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr std::uint32_t kNoiseSeed = 4202;

}  // namespace

std::vector<std::int16_t> SynthesiseClick() {
    std::minstd_rand noise(kNoiseSeed);  // fully defined sequence, the same everywhere
    std::vector<double> wave(kClickSamples);
    double low = 0.0, previous_low = 0.0, band = 0.0;
    for (std::uint32_t n = 0; n < kClickSamples; ++n) {
        const double t = static_cast<double>(n) / kClickSampleRate;
        // Noise burst of a few milliseconds, band-limited by a one-pole low pass and a
        // one-pole high pass so it snaps rather than hisses.
        const double white = static_cast<double>(noise() - noise.min()) / (noise.max() - noise.min()) * 2.0 - 1.0;
        low += 0.55 * (white - low);
        band = 0.8 * (band + low - previous_low);
        previous_low = low;
        const double burst = band * std::exp(-t / 0.0015);
        // The key's ring: two decaying partials.
        const double ring = 0.45 * std::sin(2 * kPi * 3150.0 * t) * std::exp(-t / 0.006) +
                            0.25 * std::sin(2 * kPi * 1870.0 * t) * std::exp(-t / 0.012);
        const double attack = std::min(1.0, t / 0.0004);
        wave[n] = attack * (burst + ring);
    }
    // Taper the last 15 ms to silence so the sound ends without a step.
    const std::uint32_t taper = static_cast<std::uint32_t>(0.015 * kClickSampleRate);
    for (std::uint32_t k = 0; k < taper; ++k)
        wave[kClickSamples - 1 - k] *= 0.5 - 0.5 * std::cos(kPi * k / taper);

    double peak = 0.0;
    for (double v : wave) peak = std::max(peak, std::fabs(v));
    std::vector<std::int16_t> samples;
    for (double v : wave)
        samples.push_back(static_cast<std::int16_t>(std::lround(v / peak * 0.7 * 32767.0)));
    return samples;
}

std::vector<std::uint8_t> EncodeWave(const std::vector<std::int16_t>& samples) {
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kBitsPerSample = 16;
    constexpr std::uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * kBlockAlign);

    ByteWriter out;
    out.Text("RIFF");
    out.U32(4 + (8 + 16) + (8 + 4) + (8 + data_bytes));
    out.Text("WAVE");
    out.Text("fmt ");
    out.U32(16);
    out.U16(1);  // PCM
    out.U16(kChannels);
    out.U32(kClickSampleRate);
    out.U32(kClickSampleRate * kBlockAlign);
    out.U16(kBlockAlign);
    out.U16(kBitsPerSample);
    out.Text("fact");
    out.U32(4);
    out.U32(static_cast<std::uint32_t>(samples.size()));
    out.Text("data");
    out.U32(data_bytes);
    for (std::int16_t s : samples) out.U16(static_cast<std::uint16_t>(s));
    return out.Take();
}
