// README's layout table, row by row for the unit's folders and for panelhost's rooms and their
// parts, names the folders or rooms that cmake/layers.txt puts directly below each one, so that
// the table cannot drift from the rules.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/layout/layer_rules.h"
#include "tests/support/case_name.h"
#include "tests/support/source_file.h"

// A case prints as its rule rather than as the bytes of its record, found beside the record's
// type in the global namespace.
static void PrintTo(const UnitFolder& folder, std::ostream* os) { *os << "unit " << folder.name; }
static void PrintTo(const Room& room, std::ostream* os) { *os << room.rule; }

namespace {

// The last cell of README's table row for `folder`, the row that opens with "| `folder/` |".
std::optional<std::string> MayIncludeCell(const std::string& folder) {
    static const std::string readme = ReadSourceFile("README.md");
    const std::string opening = "\n| `" + folder + "/` |";
    const auto row = readme.find(opening);
    if (row == std::string::npos) return std::nullopt;
    const auto end = readme.find(" |\n", row + opening.size());
    if (end == std::string::npos) return std::nullopt;
    const auto cell = readme.rfind("| ", end);
    return readme.substr(cell + 2, end - cell - 2);
}

// The folders a cell names in backticks, "`nav/`" giving "nav", in the order written.
std::vector<std::string> NamedFolders(const std::string& cell) {
    std::vector<std::string> folders;
    for (auto open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
        const auto close = cell.find('`', open + 1);
        if (close == std::string::npos) break;
        const std::string name = cell.substr(open + 1, close - open - 1);
        if (name.ends_with('/')) folders.push_back(name.substr(0, name.size() - 1));
        open = close + 1;
    }
    return folders;
}

std::vector<UnitFolder> UnitFolders() { return ReadLayerRules(INS_LAYERS_FILE).unit; }

class LayerTable : public testing::TestWithParam<UnitFolder> {};

TEST_P(LayerTable, RowNamesTheFoldersDirectlyBelow) {
    const UnitFolder& folder = GetParam();
    const std::optional<std::string> cell = MayIncludeCell(folder.name);
    ASSERT_TRUE(cell.has_value()) << "README.md has no layout row for " << folder.name << "/";
    EXPECT_EQ(NamedFolders(*cell), folder.direct) << *cell;
    if (folder.direct.empty()) {
        EXPECT_EQ(*cell, "nothing");
    }
}

INSTANTIATE_TEST_SUITE_P(UnitFolders, LayerTable, testing::ValuesIn(UnitFolders()), CaseName());

std::vector<Room> Rooms() { return ReadLayerRules(INS_LAYERS_FILE).rooms; }

class RoomTable : public testing::TestWithParam<Room> {};

TEST_P(RoomTable, RowNamesTheRoomsDirectlyBelow) {
    const Room& room = GetParam();
    const std::optional<std::string> cell = MayIncludeCell("panelhost/" + room.name);
    ASSERT_TRUE(cell.has_value()) << "README.md has no layout row for panelhost/" << room.name
                                  << "/";
    EXPECT_EQ(NamedFolders(*cell), room.direct) << *cell;
    if (room.direct.empty()) {
        EXPECT_EQ(*cell, "no other room");
    }
}

INSTANTIATE_TEST_SUITE_P(RoomsAndParts, RoomTable, testing::ValuesIn(Rooms()), CaseName());

}  // namespace
