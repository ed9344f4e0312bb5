// Every unit folder includes only the folders below it, and the hosts (the stand-in host, its
// tools, the sound stand-in, and the tests' own host side) include nothing of the unit but the
// shared records, the resources and the face table. Reads each source's `#include "..."` lines and names the file and line of
// every include that breaks the direction. INS_SOURCE_DIR in the environment points the test at
// another tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What each unit folder may include besides itself, lowest folder first.
const std::map<std::string, std::set<std::string>> UNIT_FOLDERS = {
    {"host", {}},
    {"binding", {"host"}},
    {"state", {"host"}},
    {"store", {"host", "state"}},
    {"nav", {"host", "binding", "state", "store"}},
    {"cdu", {"host", "binding", "state", "store", "nav"}},
    {"panel", {"host", "binding", "state", "store", "nav", "cdu"}},
    {"module", {"host", "binding", "state", "store", "nav", "cdu", "panel"}},
    {"resources", {}},
};

// Folders of the hosts: they reach the module only through the shared records.
const std::set<std::string> HOST_FOLDERS = {"panelhost", "platform", "fssound", "tools"};
// The hosts among the tests: the function table the tests, benchmarks and fuzz targets share,
// the test that loads the built module from disk, and the broken modules the host refuses.
const std::set<std::string> HOST_FILES = {
    "tests/support/host_stand_in.h", "tests/support/host_stand_in.cpp",
    "tests/support/record_list.h", "tests/module/loaded_module_test.cpp",
    "tests/scenarios/bad_module.cpp"};
const std::set<std::string> HOST_MAY_INCLUDE = {"host", "resources"};
const std::set<std::string> HOST_MAY_INCLUDE_FILES = {"panel/face_table.h"};

fs::path SourceRoot() {
    const char* root = std::getenv("INS_SOURCE_DIR");
    return root != nullptr && *root != '\0' ? fs::path(root) : fs::path(INS_SOURCE_DIR);
}

struct Include {
    std::string file;       // relative to the source root
    int line;
    std::string target;     // the quoted path
};

void ReadIncludes(const fs::path& root, const fs::path& file, std::vector<Include>& found) {
    std::ifstream in(file);
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        const auto start = text.find_first_not_of(" \t");
        if (start == std::string::npos || text.compare(start, 8, "#include") != 0) continue;
        const auto open = text.find('"', start);
        const auto close = open == std::string::npos ? open : text.find('"', open + 1);
        if (close == std::string::npos) continue;
        found.push_back({fs::relative(file, root).generic_string(), number,
                         text.substr(open + 1, close - open - 1)});
    }
}

std::vector<Include> QuotedIncludes(const fs::path& root, const std::string& folder) {
    std::vector<Include> found;
    if (!fs::is_directory(root / folder)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        ReadIncludes(root, entry.path(), found);
    }
    return found;
}

// The top folder an include names; an include without a folder stays in the includer's own.
std::string TopFolder(const std::string& target, const std::string& own) {
    const auto slash = target.find('/');
    return slash == std::string::npos ? own : target.substr(0, slash);
}

std::string Describe(const Include& include) {
    return include.file + ":" + std::to_string(include.line) + ": includes \"" + include.target +
           "\"";
}

std::vector<std::string> UnitViolations(const fs::path& root) {
    std::vector<std::string> violations;
    for (const auto& [folder, below] : UNIT_FOLDERS) {
        for (const Include& include : QuotedIncludes(root, folder)) {
            const std::string target = TopFolder(include.target, folder);
            if (target == folder || below.contains(target)) continue;
            violations.push_back(Describe(include) + ", a folder " + folder + "/ may not include");
        }
    }
    return violations;
}

std::vector<std::string> HostViolations(const fs::path& root) {
    std::vector<Include> includes;
    for (const std::string& folder : HOST_FOLDERS) {
        const std::vector<Include> in_folder = QuotedIncludes(root, folder);
        includes.insert(includes.end(), in_folder.begin(), in_folder.end());
    }
    for (const std::string& file : HOST_FILES) ReadIncludes(root, root / file, includes);

    std::vector<std::string> violations;
    for (const Include& include : includes) {
        const std::string own = include.file.substr(0, include.file.find('/'));
        const std::string target = TopFolder(include.target, own);
        if (!UNIT_FOLDERS.contains(target) || HOST_MAY_INCLUDE.contains(target) ||
            HOST_MAY_INCLUDE_FILES.contains(include.target))
            continue;
        violations.push_back(Describe(include) + ", the module's side, not a shared record");
    }
    return violations;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Lines of the shared records that declare an object of the module, such as its exports: those
// belong on the module's side, where no host includes them.
std::vector<std::string> ModuleDeclarationsInSharedRecords(const fs::path& root) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(root / "host")) {
        std::ifstream in(entry.path());
        std::string text;
        for (int number = 1; std::getline(in, text); ++number) {
            const auto start = text.find_first_not_of(" \t");
            if (start == std::string::npos || text.compare(start, 7, "extern ") != 0 ||
                text.compare(start, 11, "extern \"C\" ") == 0 || text.back() == '{')
                continue;
            found.push_back(fs::relative(entry.path(), root).generic_string() + ":" +
                            std::to_string(number) + ": " + text.substr(start));
        }
    }
    return found;
}

TEST(IncludeDirection, SourcesAreFound) {
    // A wrong root would make the other tests pass on nothing.
    const fs::path root = SourceRoot();
    EXPECT_FALSE(QuotedIncludes(root, "cdu").empty()) << root;
    EXPECT_FALSE(QuotedIncludes(root, "panelhost").empty()) << root;
    for (const std::string& file : HOST_FILES)
        EXPECT_TRUE(fs::is_regular_file(root / file)) << file;
}

TEST(IncludeDirection, UnitFoldersIncludeOnlyFoldersBelowThem) {
    const std::vector<std::string> violations = UnitViolations(SourceRoot());
    EXPECT_TRUE(violations.empty()) << Lines(violations);
}

TEST(IncludeDirection, HostsIncludeOnlySharedRecords) {
    const std::vector<std::string> violations = HostViolations(SourceRoot());
    EXPECT_TRUE(violations.empty()) << Lines(violations);
}

TEST(IncludeDirection, SharedRecordsDeclareNothingOfTheModule) {
    const std::vector<std::string> declarations = ModuleDeclarationsInSharedRecords(SourceRoot());
    EXPECT_TRUE(declarations.empty()) << Lines(declarations);
}

}  // namespace
