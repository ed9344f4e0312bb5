// Replacing the waypoint file: a failed write leaves the old file and no temporary, and the
// permissions carry over.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

#include "store/waypoint_store.h"
#include "tests/store/store_fixture.h"

namespace {

namespace fs = std::filesystem;

const std::string kOld = "1 0.10000000 0.20000000\n2 0.30000000 -0.40000000\n";

void FillTable(int count) {
    for (int k = 1; k <= count; ++k) ins_state.wpt_table.entries[k - 1] = {0.25f, -0.5f};
}

// Lets the process write no file beyond `bytes` for the life of the object: a write past it
// fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previous_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previous_handler_)(int) = nullptr;
};

TEST_F(StoreTest, FailedWriteLeavesOldFileAndNoTemporary) {
    dir.Write("WAYPOINTS.DAT", kOld);
    FillTable(60);
    {
        FileSizeLimit limit(300);   // the old file fits, sixty new records do not
        WriteWaypointFile(ins_state, 60);
    }
    EXPECT_EQ(dir.Read("WAYPOINTS.DAT"), kOld);
    EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"WAYPOINTS.DAT"});
}

TEST_F(StoreTest, FailedStoreLeavesOldFileAndNoTemporary) {
    dir.Write("WAYPOINTS.DAT", kOld);
    FillTable(99);
    ins_state.last_wpt_number = 2;
    {
        FileSizeLimit limit(30);
        StoreWaypoint(ins_state, 3, 0.125, 0.125);
    }
    EXPECT_EQ(dir.Read("WAYPOINTS.DAT"), kOld);
    EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"WAYPOINTS.DAT"});
}

TEST_F(StoreTest, FailedReplaceRemovesTemporary) {
    fs::create_directory(dir.path() / "WAYPOINTS.DAT");   // nothing can take its place
    FillTable(3);
    WriteWaypointFile(ins_state, 3);
    EXPECT_TRUE(fs::is_directory(dir.path() / "WAYPOINTS.DAT"));
    EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"WAYPOINTS.DAT"});
}

TEST_F(StoreTest, ReplacementKeepsPermissionsOfOldFile) {
    dir.Write("WAYPOINTS.DAT", kOld);
    fs::permissions(dir.path() / "WAYPOINTS.DAT", fs::perms::owner_read | fs::perms::owner_write |
                                                      fs::perms::group_read);
    FillTable(1);
    WriteWaypointFile(ins_state, 1);
    EXPECT_EQ(dir.Read("WAYPOINTS.DAT"), "1 0.25000000 -0.50000000\n");
    struct stat after;
    ASSERT_EQ(stat("WAYPOINTS.DAT", &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
}

TEST_F(StoreTest, NewFileGetsOrdinaryPermissions) {
    const mode_t previous = umask(022);
    FillTable(1);
    WriteWaypointFile(ins_state, 1);
    umask(previous);
    struct stat after;
    ASSERT_EQ(stat("WAYPOINTS.DAT", &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0644u);
}

}  // namespace
