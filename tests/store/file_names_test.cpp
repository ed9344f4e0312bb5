// The waypoint file reached under any letter case of its name, and a new file written under the
// writer's spelling.
#include "store/file_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nav/nav_update.h"
#include "store/waypoint_store.h"
#include "tests/store/store_fixture.h"

namespace {

// The directory listing must hold exactly one name, so a leftover temporary or a second spelling
// also fails the test.
TEST_F(StoreTest, NewFileTakesTheWritersSpelling) {
    ins_state.wpt_table.entries[0] = {0.25f, 0.5f};
    WriteWaypointFile(ins_state, 1);
    EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"WAYPOINTS.DAT"});
}

// The pre-update callback fetches from the mixed-case file, the store then rewrites that same file
// rather than creating an upper-case one, and a second fetch reads back what was stored.
TEST_F(StoreTest, FetchAndStoreReachTheSameFileUnderAnySpelling) {
    dir.Write("Waypoints.Dat", "1 0.10000000 0.20000000\n");
    InsUpdateCallback(nullptr, SERVICE_PRE_UPDATE, 0);
    ASSERT_EQ(ins_state.last_wpt_number, 1);

    StoreWaypoint(ins_state, 2, 0.25, 0.5);
    EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"Waypoints.Dat"});

    // Both fields are set before the callback, so the next update fetches waypoint 2 from the file
    // the store has just rewritten.
    ins_state.to_wpt = 2;
    ins_state.wpt_reload = 1;
    InsUpdateCallback(nullptr, SERVICE_PRE_UPDATE, 0);
    EXPECT_EQ(ins_state.wpt_lat_rad, 0.25);
    EXPECT_EQ(ins_state.last_wpt_number, 2);
}

// With two spellings in one directory, readers and writers settle on the same one whichever
// spelling they ask for.
TEST_F(StoreTest, SeveralSpellingsResolveToOneFile) {
    dir.Write("waypoints.dat", "lower\n");
    dir.Write("WAYPOINTS.dat", "mixed\n");
    dir.Write("WAYPOINTS.DAT", "upper\n");
    // wAyPoInTs.DaT matches none of the three files exactly, yet it resolves like the others, so
    // the file chosen does not depend on which spelling is asked for.
    for (const char* asked : {"waypoints.dat", "WAYPOINTS.dat", "WAYPOINTS.DAT", "wAyPoInTs.DaT"}) {
        char found[FILE_NAME_MAX];
        ASSERT_TRUE(FindFileNoCase(asked, found)) << asked;
        EXPECT_STREQ(found, "WAYPOINTS.DAT") << asked;
    }
}

// Removal succeeds once and then reports false because no name matches any more, and opening the
// removed file gives null.
TEST_F(StoreTest, OpenAndRemoveIgnoreLetterCase) {
    dir.Write("wpoints.tmp", "text\n");
    std::FILE* file = OpenFileNoCase("WPOINTS.TMP", "r");
    ASSERT_NE(file, nullptr);
    char line[16] = {};
    EXPECT_NE(std::fgets(line, sizeof line, file), nullptr);
    std::fclose(file);
    EXPECT_STREQ(line, "text\n");

    EXPECT_TRUE(RemoveFileNoCase("WPOINTS.TMP"));
    EXPECT_FALSE(dir.Exists("wpoints.tmp"));
    EXPECT_FALSE(RemoveFileNoCase("WPOINTS.TMP"));
    EXPECT_EQ(OpenFileNoCase("WPOINTS.TMP", "r"), nullptr);
}

// An extra suffix or a missing letter makes a different name, and on a miss found still receives
// the spelling that was asked for.
TEST_F(StoreTest, NamesDifferingBeyondLetterCaseAreOtherFiles) {
    dir.Write("WAYPOINTS.DAT.bak", "x\n");
    dir.Write("WAYPOINT.DAT", "x\n");
    char found[FILE_NAME_MAX];
    EXPECT_FALSE(FindFileNoCase("WAYPOINTS.DAT", found));
    EXPECT_STREQ(found, "WAYPOINTS.DAT");
}

}  // namespace
