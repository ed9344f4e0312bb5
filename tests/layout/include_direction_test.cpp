// Every unit folder includes only the folders below it, the hosts (the stand-in host, its
// tools, the sound stand-in, and the tests' own host side) include nothing of the unit but what
// cmake/layers.txt shares with them, and each room of the stand-in host, and each part of a room,
// includes only the rooms below it. Reads every include of the sources, quoted or in angle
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

TEST(IncludeDirection, RoomsAreRead) {
    const Room* flight = FindRoom(Rules(), "flight");
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->below,
              (std::set<std::string>{"modulehost", "drawing", "scenario", "plan", "geo"}));
    const Room* run = FindRoom(Rules(), "commands/run");
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->IsPart());
    EXPECT_EQ(run->room, "commands");
    EXPECT_EQ(run->below, (std::set<std::string>{"modulehost", "drawing", "scenario"}));
}

TEST(IncludeDirection, SourcesAreFound) {
    // A wrong root would make the other tests pass on nothing.
    const fs::path root = SourceRoot();
    EXPECT_FALSE(IncludesAt(root, "cdu").empty()) << root;
    EXPECT_FALSE(IncludesAt(root, "panelhost").empty()) << root;
    for (const std::string& host : Rules().hosts)
        EXPECT_TRUE(fs::exists(root / host)) << host;
    for (const Room& room : Rules().rooms)
        EXPECT_TRUE(fs::is_directory(root / "panelhost" / room.name)) << room.rule;
}

TEST(IncludeDirection, UnitFoldersIncludeOnlyFoldersBelowThem) {
    const std::vector<std::string> violations = UnitViolations(SourceRoot(), Rules());
    EXPECT_TRUE(violations.empty()) << Lines(violations);
}

TEST(IncludeDirection, HostsIncludeOnlySharedRecords) {
    const std::vector<std::string> violations = HostViolations(SourceRoot(), Rules());
    EXPECT_TRUE(violations.empty()) << Lines(violations);
}

TEST(IncludeDirection, RoomsIncludeOnlyRoomsBelowThem) {
    const std::vector<std::string> violations = RoomViolations(SourceRoot(), Rules());
    EXPECT_TRUE(violations.empty()) << Lines(violations);
}

TEST(IncludeDirection, EveryFolderOfPanelhostIsARoom) {
    const std::vector<std::string> folders = FoldersInNoRoom(SourceRoot(), Rules());
    EXPECT_TRUE(folders.empty()) << Lines(folders);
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

TEST_F(PlantedTree, RoomIncludesUpwardAndAcrossAreRejected) {
    const std::vector<std::string> expected = {
        "panelhost/commands/program.cpp:6: includes "
        "\"panelhost/commands/window/window_options.h\", of part commands/window, which room "
        "commands may not include by its rule \"room commands: map flightgear\"",
        "panelhost/commands/run/reaches_across.cpp:6: includes \"panelhost/flight/route.h\", of "
        "room flight, which part commands/run may not include by its rule "
        "\"part commands/run: scenario\"",
        "panelhost/commands/run/reaches_across.cpp:7: includes \"../fly/fly_options.h\" "
        "(panelhost/commands/fly/fly_options.h), of part commands/fly, which part commands/run "
        "may not include by its rule \"part commands/run: scenario\"",
        "panelhost/modulehost/reaches_up.cpp:4: includes \"panelhost/drawing/picture.h\", of "
        "room drawing, which room modulehost may not include by its rule "
        "\"room modulehost:\"",
        "panelhost/modulehost/reaches_up.cpp:5: includes \"../scenario/scenario_runner.h\" "
        "(panelhost/scenario/scenario_runner.h), of room scenario, which room modulehost may "
        "not include by its rule \"room modulehost:\"",
        "panelhost/modulehost/reaches_up.cpp:6: includes <panelhost/commands/command_line.h>, of "
        "room commands, which room modulehost may not include by its rule "
        "\"room modulehost:\"",
        "panelhost/modulehost/reaches_up.cpp:8: includes \"panelhost/attic/old_painter.h\", "
        "which is in no room of panelhost/",
    };
    EXPECT_EQ(RoomViolations(root, Rules()), expected);
}

TEST_F(PlantedTree, FolderInNoRoomIsFound) {
    EXPECT_EQ(FoldersInNoRoom(root, Rules()), std::vector<std::string>{"panelhost/attic"});
}

TEST_F(PlantedTree, ModuleDeclarationInSharedRecordsIsFound) {
    EXPECT_EQ(ModuleDeclarationsInSharedRecords(root),
              std::vector<std::string>{"host/exports.h:5: extern const int Linkage;"});
}

}  // namespace
