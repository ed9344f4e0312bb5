// The key click: a short burst of filtered noise followed by a decaying high tone, as a
// 16-bit mono PCM RIFF WAVE file at 22050 Hz with a fact chunk (3178 bytes in all).
#pragma once

#include <cstdint>
#include <vector>

inline constexpr std::uint32_t kClickSampleRate = 22050;
inline constexpr std::uint32_t kClickSamples = 1561;

std::vector<std::int16_t> SynthesiseClick();
std::vector<std::uint8_t> EncodeWave(const std::vector<std::int16_t>& samples);
