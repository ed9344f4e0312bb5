// Checks that a PE file is a usable 32-bit gauge module: machine, library type, exports,
// exported records, imported libraries and functions, no thread-local storage, bitmaps and the
// click sound.
#pragma once

#include <string>
#include <vector>

#include "tools/pecheck/pe_image.h"

struct CheckResult {
    std::string id;                     // short name, e.g. "exports"
    std::string description;            // what a pass confirms
    std::vector<std::string> problems;  // empty when the check passed
};

std::vector<CheckResult> CheckGaugeModule(const PeImage& image);
