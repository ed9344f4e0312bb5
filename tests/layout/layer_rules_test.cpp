// Room and part lines of the layer rules: what each may include, and the lines the reader
// refuses, each named by its line number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/layout/layer_rules.h"
#include "tests/support/case_name.h"

namespace fs = std::filesystem;

namespace {

// Writes the text to a file in the test temp folder named after the case, so each case reads its
// own file, and then reads the rules back from it.
LayerRules RulesFrom(const std::string& name, const std::string& text) {
    const fs::path file = fs::path(testing::TempDir()) / ("layers_" + name + ".txt");
    std::ofstream(file) << text;
    return ReadLayerRules(file);
}

// top names middle and side, and middle brings low with it, so top's below holds all three. The
// part narrow names only middle and gets middle and low.
TEST(RoomRules, RoomsAndPartsMayIncludeWhatTheRoomsTheyNameMayInclude) {
    const LayerRules rules = RulesFrom("closure",
                                       "room low:  # the lowest\n"
                                       "room side:\n"
                                       "room middle: low\n"
                                       "room top: middle side\n"
                                       "part top/narrow: middle\n");
    ASSERT_TRUE(rules.problems.empty()) << rules.problems.front();
    const Room* top = FindRoom(rules, "top");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->below, (std::set<std::string>{"low", "middle", "side"}));
    EXPECT_FALSE(top->IsPart());
    const Room* narrow = FindRoom(rules, "top/narrow");
    ASSERT_NE(narrow, nullptr);
    EXPECT_TRUE(narrow->IsPart());
    EXPECT_EQ(narrow->room, "top");
    EXPECT_EQ(narrow->below, (std::set<std::string>{"low", "middle"}));
    EXPECT_EQ(narrow->rule, "part top/narrow: middle");
    const Room* low = FindRoom(rules, "low");
    ASSERT_NE(low, nullptr);
    // The comment and trailing blanks of low's line are gone from its rule.
    EXPECT_EQ(low->rule, "room low:");
    EXPECT_TRUE(low->below.empty());
}

// A rule text the reader must refuse, the single problem it must report, and a name that labels
// both the generated case and its temp file.
struct RefusedCase {
    const char* name;
    const char* text;
    const char* problem;
};

// Each case yields exactly one problem. room_twice reports the repeated name on its second line.
// part_naming_a_part shows a part named below another part being refused as not a room of an
// earlier line.
const RefusedCase kRefused[] = {
    {"room_named_before_its_line", "room low: high\nroom high:\n",
     "1: high is not a room of an earlier line"},
    {"room_with_a_slash", "room low/deeper:\n", "1: expected `room ROOM: BELOW...`"},
    {"room_without_colon", "room low\n", "1: expected `room ROOM: BELOW...`"},
    {"room_twice", "room low:\nroom high: low\nroom low: high\n", "3: low has a line already"},
    {"part_without_a_room_folder", "room low:\npart narrow: low\n",
     "2: expected `part ROOM/FOLDER: BELOW...`"},
    {"part_of_no_room", "room low:\npart top/narrow: low\n",
     "2: top is not a room of an earlier line"},
    {"part_naming_a_part", "room low:\nroom top: low\npart top/one: low\npart top/two: top/one\n",
     "4: top/one is not a room of an earlier line"},
    {"part_wider_than_its_room",
     "room low:\nroom side:\nroom top: low\npart top/narrow: side\n",
     "4: side is not among the rooms top may include"},
};

class RefusedRoomLine : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedRoomLine, IsNamedByItsLine) {
    const LayerRules rules = RulesFrom(GetParam().name, GetParam().text);
    // Comparing the whole vector checks both that the expected problem is reported and that no
    // other line was refused.
    EXPECT_EQ(rules.problems, std::vector<std::string>{GetParam().problem});
}

INSTANTIATE_TEST_SUITE_P(RoomRules, RefusedRoomLine, testing::ValuesIn(kRefused), CaseName());

}  // namespace
