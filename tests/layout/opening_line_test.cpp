// Every .cpp of the tree opens with a comment line saying what it holds, so that a reader
// knows a file before reading its code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Build trees.
const std::set<std::string> LEFT_OUT = {"build"};

std::vector<std::string> FilesWithoutOpeningLine(const fs::path& root) {
    std::vector<std::string> found;
    for (auto entry = fs::recursive_directory_iterator(root);
         entry != fs::recursive_directory_iterator(); ++entry) {
        const std::string name = entry->path().filename().string();
        if (entry->is_directory() && (name.starts_with('.') ||
                                      (entry.depth() == 0 && LEFT_OUT.contains(name)))) {
            entry.disable_recursion_pending();
            continue;
        }
        if (!entry->is_regular_file() || entry->path().extension() != ".cpp") continue;
        std::ifstream in(entry->path());
        std::string first;
        std::getline(in, first);
        if (!first.starts_with("// ") || first.size() <= 3)
            found.push_back(fs::relative(entry->path(), root).generic_string());
    }
    return found;
}

TEST(OpeningLine, EveryCppSaysWhatItHolds) {
    const std::vector<std::string> found = FilesWithoutOpeningLine(INS_SOURCE_DIR);
    std::string files;
    for (const std::string& file : found) files += file + "\n";
    EXPECT_TRUE(found.empty()) << files;
}

}  // namespace
