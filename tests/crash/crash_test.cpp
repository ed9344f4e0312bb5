// The waypoint file across a crash. The keyed insert and the plan import run in a child process
// that dies at its 1st, 2nd, ... kill point (a write, sync, rename or close) until one run
// completes. After every death the directory holds the plan and the whole old waypoint file or
// the whole new one, byte for byte, with at most one temporary file beside them; the same
// operation in a fresh child then completes and leaves the new file and the plan alone.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "cdu/keypad.h"
#include "host/unit_files.h"
#include "host/gauge_records.h"
#include "module/linkage.h"
#include "state/ins_state.h"
#include "store/plan_import.h"
#include "tests/crash/crash_points.h"
#include "tests/support/case_name.h"
#include "tests/support/crew.h"
#include "tests/support/fake_host.h"
#include "tests/support/work_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr char NO_FILE[] = "";      // as the old file: there is none
// Coordinates a float holds exactly, so that an insert rewrites the other records unchanged.
constexpr char OLD_FILE[] =
    "1 0.25000000 0.50000000\n2 0.12500000 0.75000000\n3 0.37500000 0.62500000\n";
constexpr char KEYED_AS_2[] =
    "1 0.25000000 0.50000000\n2 0.82815289 2.13468313\n3 0.37500000 0.62500000\n";
constexpr char KEYED_AS_1[] = "1 0.82815289 2.13468313\n";
// The temporary files of the replacement and of the import; a death may leave one of them.
const std::set<std::string> TEMPORARIES = {WAYPOINT_REPLACEMENT_FILE_NAME, IMPORT_TEMP_FILE_NAME};

enum class Operation { INSERT, IMPORT };

struct CrashCase {
    const char* name;
    Operation operation;
    std::uint8_t number;        // the TO waypoint an insert stores
    const char* old_file;       // NO_FILE: the directory has no waypoint file
    const char* new_file;
};

const CrashCase CASES[] = {
    {"InsertReplacesRecord", Operation::INSERT, 2, OLD_FILE, KEYED_AS_2},
    {"InsertCreatesFile", Operation::INSERT, 1, NO_FILE, KEYED_AS_1},
    {"ImportReplacesList", Operation::IMPORT, 0, OLD_FILE, TWO_WAYPOINT_FILE},
    {"ImportCreatesFile", Operation::IMPORT, 0, NO_FILE, TWO_WAYPOINT_FILE},
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::map<std::string, std::string> Listing(const fs::path& directory) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        files[entry.path().filename().string()] =
            entry.is_regular_file() ? ReadFile(entry.path()) : "(not a file)";
    }
    return files;
}

std::string Show(const std::map<std::string, std::string>& files) {
    std::string text;
    for (const auto& [name, bytes] : files) text += name + " [" + bytes + "]\n";
    return text;
}

// The operation as the unit runs it for the host, inside a child process of its own.
class Child {
public:
    explicit Child(const CrashCase& c) : case_(c) {
        host_.Set(TOKEN_BATTERY_POWER, 1);
        host_.Set(TOKEN_MAIN_POWER, 1);
        crew_.Cycle();    // the first update reads the waypoint file
    }

    // Runs the operation, dying at kill point `die_at` (0: none); never returns.
    [[noreturn]] void Run(int die_at) {
        if (case_.operation == Operation::INSERT) {
            crew_.KeyIn(case_.number, FIRST_WAYPOINT_DIGITS);
            DieAtCall(die_at);
            crew_.Press(OnInsert);
        } else {
            DieAtCall(die_at);
            crew_.Press(OnLoadPlan);
            ImportFlightPlan(ins_state);
        }
        DieAtCall(0);
        _exit(0);
    }

private:
    const CrashCase& case_;
    FakeHost host_;
    Crew crew_{host_};
};

// The exit status of a child that ran the operation, dying at kill point `die_at` (0: none);
// -1 when it did not exit on its own.
int RunInChild(const CrashCase& c, int die_at) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) Child(c).Run(die_at);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

class CrashTest : public testing::TestWithParam<CrashCase> {
protected:
    void Restore() {
        for (const fs::directory_entry& entry : fs::directory_iterator(dir.path())) {
            fs::remove_all(entry.path());
        }
        const CrashCase& c = GetParam();
        if (*c.old_file != '\0') dir.Write("WAYPOINTS.DAT", c.old_file);
        dir.Write("PLAN.PLN", TWO_WAYPOINT_PLAN);
    }

    std::map<std::string, std::string> Completed() const {
        return {{"PLAN.PLN", TWO_WAYPOINT_PLAN}, {"WAYPOINTS.DAT", GetParam().new_file}};
    }

    // What a death may leave: the plan, the old file or the new one, one temporary file.
    void ExpectWholeOldOrNew(int die_at) {
        const CrashCase& c = GetParam();
        std::map<std::string, std::string> files = Listing(dir.path());
        const std::string shown = Show(files);
        EXPECT_EQ(files["PLAN.PLN"], TWO_WAYPOINT_PLAN) << "killed at " << die_at << ":\n" << shown;
        files.erase("PLAN.PLN");
        auto waypoints = files.find("WAYPOINTS.DAT");
        if (waypoints == files.end()) {
            EXPECT_EQ(*c.old_file, '\0') << "killed at " << die_at << ", no waypoint file";
            saw_old = true;
        } else if (*c.old_file != '\0' && waypoints->second == c.old_file) {
            saw_old = true;
        } else {
            EXPECT_EQ(waypoints->second, c.new_file) << "killed at " << die_at << ":\n" << shown;
            saw_new = true;
        }
        files.erase("WAYPOINTS.DAT");
        EXPECT_LE(files.size(), 1u) << "killed at " << die_at << ":\n" << shown;
        for (const auto& [name, bytes] : files) {
            EXPECT_TRUE(TEMPORARIES.count(name) == 1)
                << "killed at " << die_at << ", left " << name << ":\n" << shown;
        }
    }

    WorkDir dir;
    bool saw_old = false;
    bool saw_new = false;
};

TEST_P(CrashTest, EveryDeathLeavesTheWholeOldOrNewFileAndTheNextRunMends) {
    const CrashCase& c = GetParam();
    std::set<int> kinds;
    int die_at = 1;
    for (;; ++die_at) {
        ASSERT_LT(die_at, 500) << "the operation never completed";
        Restore();
        const int status = RunInChild(c, die_at);
        if (status == 0) break;
        ASSERT_GE(status, KilledStatus(CrashPoint::WRITE)) << "at " << die_at;
        ASSERT_LE(status, KilledStatus(CrashPoint::FCLOSE)) << "at " << die_at;
        kinds.insert(status);
        ExpectWholeOldOrNew(die_at);

        ASSERT_EQ(RunInChild(c, 0), 0) << "the run after a death at " << die_at;
        EXPECT_EQ(Listing(dir.path()), Completed())
            << "the run after a death at " << die_at << ":\n" << Show(Listing(dir.path()));
    }
    EXPECT_EQ(Listing(dir.path()), Completed()) << Show(Listing(dir.path()));
    const int kill_points = die_at - 1;
    RecordProperty("kill_points", kill_points);
    std::printf("%s: %d kill points\n", c.name, kill_points);

    // The deaths fell before the data was written, between the write and the sync, between the
    // sync and the rename, and after the rename.
    for (CrashPoint point : {CrashPoint::FFLUSH, CrashPoint::FSYNC, CrashPoint::FCLOSE,
                             CrashPoint::RENAME, CrashPoint::CLOSE}) {
        EXPECT_EQ(kinds.count(KilledStatus(point)), 1u) << KilledStatus(point);
    }
    EXPECT_TRUE(saw_old);
    EXPECT_TRUE(saw_new);
}

INSTANTIATE_TEST_SUITE_P(Operations, CrashTest, testing::ValuesIn(CASES), CaseName());

}  // namespace
