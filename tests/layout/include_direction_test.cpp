// Every unit folder includes only the folders below it, and the hosts (the stand-in host, its
// tools, the sound stand-in, and the tests' own host side) include nothing of the unit but what
// cmake/layers.txt shares with them. Reads every include of the sources, quoted or in angle
// brackets, resolves relative ones against the including file, and names the file and line of
// each that breaks a rule. INS_SOURCE_DIR in the environment points the test at another tree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/layout/include_check.h"
#include "tests/layout/include_scan.h"
#include "tests/layout/layer_rules.h"

namespace fs = std::filesystem;

namespace {

fs::path SourceRoot() {
    const char* root = std::getenv("INS_SOURCE_DIR");
    return root != nullptr && *root != '\0' ? fs::path(root) : fs::path(INS_SOURCE_DIR);
}

const LayerRules& Rules() {
    static const LayerRules rules = ReadLayerRules(INS_LAYERS_FILE);
    return rules;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(IncludeDirection, RulesAreRead) {
    EXPECT_TRUE(Rules().problems.empty()) << Lines(Rules().problems);
    const UnitFolder* module = FindUnitFolder(Rules(), "module");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->below,
              (std::set<std::string>{"host", "binding", "state", "store", "nav", "cdu", "panel"}));
    const UnitFolder* store = FindUnitFolder(Rules(), "store");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->below, (std::set<std::string>{"host", "state"}));
}

TEST(IncludeDirection, SourcesAreFound) {
    // A wrong root would make the other tests pass on nothing.
    const fs::path root = SourceRoot();
    EXPECT_FALSE(IncludesAt(root, "cdu").empty()) << root;
    EXPECT_FALSE(IncludesAt(root, "panelhost").empty()) << root;
    for (const std::string& host : Rules().hosts)
        EXPECT_TRUE(fs::exists(root / host)) << host;
}

TEST(IncludeDirection, UnitFoldersIncludeOnlyFoldersBelowThem) {
    const std::vector<std::string> violations = UnitViolations(SourceRoot(), Rules());
    EXPECT_TRUE(violations.empty()) << Lines(violations);
}

TEST(IncludeDirection, HostsIncludeOnlySharedRecords) {
    const std::vector<std::string> violations = HostViolations(SourceRoot(), Rules());
    EXPECT_TRUE(violations.empty()) << Lines(violations);
}

TEST(IncludeDirection, SharedRecordsDeclareNothingOfTheModule) {
    const std::vector<std::string> declarations = ModuleDeclarationsInSharedRecords(SourceRoot());
    EXPECT_TRUE(declarations.empty()) << Lines(declarations);
}

// The checks on a small tree planted with every kind of include they must reject, beside
// includes they must let pass (tests/layout/planted).
class PlantedTree : public testing::Test {
protected:
    const fs::path root = fs::path(INS_SOURCE_DIR) / "tests/layout/planted";
};

TEST_F(PlantedTree, UnitIncludesUpwardAreRejectedHoweverWritten) {
    const std::vector<std::string> expected = {
        "store/deeper/relative.cpp:3: includes \"../../cdu/keypad.h\" (cdu/keypad.h), which "
        "store/ may not include",
        "store/reaches_up.cpp:4: includes \"nav/nav_math.h\", which store/ may not include",
        "store/reaches_up.cpp:5: includes \"../cdu/keypad.h\" (cdu/keypad.h), which store/ may "
        "not include",
        "store/reaches_up.cpp:6: includes <panel/face_table.h>, which store/ may not include",
        "store/reaches_up.cpp:7: includes \"module/linkage.h\", which store/ may not include",
    };
    EXPECT_EQ(UnitViolations(root, Rules()), expected);
}

TEST_F(PlantedTree, HostIncludesOfTheModulesSideAreRejected) {
    const std::vector<std::string> expected = {
        "panelhost/reaches_in.cpp:5: includes \"../cdu/keypad.h\" (cdu/keypad.h), the module's "
        "side, not a shared record",
        "panelhost/reaches_in.cpp:6: includes <panel/face_lookup.h>, the module's side, not a "
        "shared record",
    };
    EXPECT_EQ(HostViolations(root, Rules()), expected);
}

TEST_F(PlantedTree, ModuleDeclarationInSharedRecordsIsFound) {
    EXPECT_EQ(ModuleDeclarationsInSharedRecords(root),
              std::vector<std::string>{"host/exports.h:5: extern const int Linkage;"});
}

}  // namespace
