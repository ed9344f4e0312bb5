// The click's samples as the committed click.wav holds them, for the sound libraries' tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "fssound/wave_file.h"
#include "tests/support/file_bytes.h"

inline std::vector<std::uint8_t> ClickSamples() {
    const std::vector<std::uint8_t> file =
        FileBytes(std::filesystem::path(RESOURCE_DIR) / "click.wav");
    const auto wave = ReadWave(file);
    return wave ? std::vector<std::uint8_t>(wave->samples.begin(), wave->samples.end())
                : std::vector<std::uint8_t>{};
}
