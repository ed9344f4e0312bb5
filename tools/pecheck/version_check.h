// The check of the module's version resource against the version the build gives it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/pecheck/pe_image.h"

struct ModuleVersion {
    std::string text;                       // as given, e.g. "1.0.0"
    std::array<std::uint16_t, 4> numbers;   // the four numbers, those not given 0
};

// "1", "1.2", "1.2.3" or "1.2.3.4", each number at most 65535; nothing when it is none of them.
std::optional<ModuleVersion> ParseModuleVersion(std::string_view text);

// Problems of the version resource: missing, not a library's, or its numbers, file version or
// product version other than `version`, or no product name or description where Windows looks.
std::vector<std::string> CheckVersionResource(const PeImage& image, const ModuleVersion& version);
