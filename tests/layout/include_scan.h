// The #include lines of the tree's sources, each with the path it reaches as the compiler
// searches for it: a quoted include first beside the including file, then from the source
// root; an angle-bracket include from the source root only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct Include {
    std::string file;       // the including file, relative to the source root
    int line;
    std::string written;    // the target with its quotes or angle brackets, e.g. <cdu/keypad.h>
    std::string reaches;    // the target relative to the source root, e.g. cdu/keypad.h
};

// The includes of the .h and .cpp files at `path`, a folder (searched through) or one file,
// relative to `root`, in file and line order. A path that does not exist gives none.
std::vector<Include> IncludesAt(const std::filesystem::path& root, const std::string& path);

// The first folder of a path relative to the source root; empty for a path without one, and
// ".." for a path that leaves the tree.
std::string TopFolder(const std::string& path);
