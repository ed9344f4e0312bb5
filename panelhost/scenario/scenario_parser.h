// Reads a scenario file. A line that cannot be understood is reported with its file and line.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "panelhost/scenario/scenario.h"

class ScenarioSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;   // the message starts with FILE:LINE:
};

// `shown_name` is the file's name as messages show it.
scenario::Scenario ParseScenario(std::string_view text, const std::string& shown_name);
scenario::Scenario ReadScenarioFile(const std::filesystem::path& path);

// Splits one command line into words: blanks separate, "…" is one word with \" and \\ as
// escapes, # outside quotes starts a comment. Throws std::invalid_argument with the reason.
std::vector<std::string> SplitWords(std::string_view line);

// A file name a scenario may use: a plain name inside the working directory.
bool IsPlainFileName(std::string_view name);
