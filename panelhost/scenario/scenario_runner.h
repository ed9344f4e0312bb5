// Runs scenarios against freshly loaded modules, each in its own working directory.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <vector>

struct RunOptions {
    std::filesystem::path module;                 // the gauge module to load
    std::optional<std::filesystem::path> dir;     // a fixed working directory, kept afterwards
};

// Runs the scenario files in order; prints what failed (FILE:LINE: …) to `errors`, `show`
// lines and the closing "N passed, N failed" to `out`. Returns the exit status: 0 when every
// expectation held, 1 when one failed, 2 when a scenario could not be read or run, or the
// module could not be loaded.
int RunScenarioFiles(const std::vector<std::filesystem::path>& files, const RunOptions& options,
                     std::ostream& out, std::ostream& errors);
