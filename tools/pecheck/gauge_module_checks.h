// Checks that a PE file is a usable 32-bit gauge module: machine, library type, exports,
// exported records, imported libraries and functions, no thread-local storage, bitmaps, the
// click sound and the version resource.
#pragma once

#include <string>
#include <vector>

#include "tools/pecheck/pe_image.h"
#include "tools/pecheck/version_check.h"

struct CheckResult {
    std::string id;                     // short name, e.g. "exports"
    std::string description;            // what a pass confirms
    std::vector<std::string> problems;  // empty when the check passed
};

// `version`: the version the module must carry.
std::vector<CheckResult> CheckGaugeModule(const PeImage& image, const ModuleVersion& version);
