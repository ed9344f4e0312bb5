// Faults while the unit writes its waypoint file: a read-only or full file system, an
// immutable directory, the waypoint file replaced by a directory, the plan gone or unreadable
// between the click and the import, a write cut part way by the file size limit or by a
// failing fwrite, and no file descriptor left. The tests run as root, so each fault is one that
// stops root too. In every case the old waypoint file stays byte for byte, no temporary file
// remains, and once the fault is gone the same INSERT or import succeeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cdu/keypad.h"
#include "host/gauge_records.h"
#include "module/linkage.h"
#include "state/ins_state.h"
#include "store/plan_import.h"
#include "tests/faults/fault_injection.h"
#include "tests/support/case_name.h"
#include "tests/support/crew.h"
#include "tests/support/fake_host.h"
#include "tests/support/skip_or_fail.h"
#include "tests/support/work_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr char OLD_FILE[] =
    "1 0.10000000 0.20000000\n2 0.30000000 0.40000000\n3 0.50000000 0.60000000\n";
constexpr char KEYED_RECORD[] = "2 0.82815289 2.13468313";

enum class Operation { INSERT, IMPORT };

class FileFaultTest;

struct Fault {
    const char* name;
    Operation operation;
    bool small_file_system;     // the unit works on a 64 KiB memory file system
    bool after_click;           // made between the plan-load click and the import
    std::string (*make)(FileFaultTest&);    // empty, or why the fault cannot be made here
    void (*mend)(FileFaultTest&);
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out.flush());
}

// Every entry of a directory, with the bytes of each regular file, in name order.
std::string Listing(const fs::path& directory) {
    std::vector<std::string> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory()) {
            entries.push_back(name + "/ {" + Listing(entry.path()) + "}");
        } else {
            entries.push_back(name + " [" + ReadFile(entry.path()) + "]");
        }
    }
    std::sort(entries.begin(), entries.end());
    std::string listing;
    for (const std::string& entry : entries) listing += entry + "\n";
    return listing;
}

class FileFaultTest : public testing::TestWithParam<Fault> {
public:
    fs::path place;             // where the unit's files live: the working directory

protected:
    FileFaultTest() {
        place = dir.path();
        host.Set(TOKEN_BATTERY_POWER, 1);
        host.Set(TOKEN_MAIN_POWER, 1);
    }

    ~FileFaultTest() override {
        if (made) GetParam().mend(*this);
        if (mounted) {
            std::error_code ignored;
            fs::current_path(dir.path(), ignored);
            Unmount(place.string());
        }
    }

    std::string WorkOnSmallFileSystem() {
        const std::string why = EnterPrivateMountNamespace();
        if (!why.empty()) return why;
        place = dir.path() / "small";
        fs::create_directory(place);
        const std::string mount_failed = MountSmallFileSystem(place.string(), 64);
        if (!mount_failed.empty()) return mount_failed;
        mounted = true;
        fs::current_path(place);
        return {};
    }

    void Cycle() { crew.Cycle(); }
    void Type(MouseOperation operation) { crew.Type(operation); }
    void KeyInWaypoint2() { crew.KeyIn(2, FIRST_WAYPOINT_DIGITS); }

    // Runs the operation with the fault made at its moment. Empty, or why it was not made.
    std::string RunWithFault(const Fault& fault, std::string& listing_before) {
        auto make = [&]() -> std::string {
            listing_before = Listing(place);
            const std::string why = fault.make(*this);
            made = why.empty();
            // A fault that leaves no descriptor to list the directory with changes nothing in it.
            try {
                listing_before = Listing(place);
            } catch (const fs::filesystem_error&) {
            }
            return why;
        };
        if (fault.operation == Operation::INSERT) {
            KeyInWaypoint2();
            if (std::string why = make(); !why.empty()) return why;
            Type(OnInsert);
        } else {
            if (!fault.after_click) {
                if (std::string why = make(); !why.empty()) return why;
            }
            crew.Press(OnLoadPlan);
            if (fault.after_click) {
                if (std::string why = make(); !why.empty()) return why;
            }
        }
        Cycle();
        return {};
    }

    void RunAgain(const Fault& fault) {
        if (fault.operation == Operation::INSERT) {
            KeyInWaypoint2();
            Type(OnInsert);
        } else {
            crew.Press(OnLoadPlan);
        }
        Cycle();
    }

    WorkDir dir;
    FakeHost host;
    Crew crew{host};
    bool mounted = false;
    bool made = false;
};

// The ways to make each fault and to mend it; a fault of the file system serves the insert and
// the import alike.
std::string MakeReadOnly(FileFaultTest& t) { return RemountReadOnly(t.place.string(), true); }
void MendReadOnly(FileFaultTest& t) { RemountReadOnly(t.place.string(), false); }

std::string FillFileSystem(FileFaultTest&) {
    std::ofstream filler("FILLER", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
           filler.flush()) {
    }
    return {};
}
void EmptyFileSystem(FileFaultTest& t) { fs::remove(t.place / "FILLER"); }

std::string MakeImmutable(FileFaultTest& t) { return SetImmutable(t.place.string(), true); }
void MendImmutable(FileFaultTest& t) { SetImmutable(t.place.string(), false); }

std::string TurnWaypointFileIntoDirectory(FileFaultTest& t) {
    fs::remove(t.place / "WAYPOINTS.DAT");
    fs::create_directory(t.place / "WAYPOINTS.DAT");
    WriteFile(t.place / "WAYPOINTS.DAT" / "inside", OLD_FILE);
    return {};
}
void RemoveWaypointDirectory(FileFaultTest& t) { fs::remove_all(t.place / "WAYPOINTS.DAT"); }

std::string RemovePlan(FileFaultTest& t) {
    fs::remove(t.place / "PLAN.PLN");
    return {};
}

std::string TurnPlanIntoDirectory(FileFaultTest& t) {
    fs::remove(t.place / "PLAN.PLN");
    fs::create_directory(t.place / "PLAN.PLN");
    return {};
}
// Puts the plan back as a file, whether it was removed or turned into a directory.
void RestorePlan(FileFaultTest& t) {
    fs::remove_all(t.place / "PLAN.PLN");
    WriteFile(t.place / "PLAN.PLN", TWO_WAYPOINT_PLAN);
}

std::string CutFilesAt30Bytes(FileFaultTest&) {
    LimitFileSize(30);
    return {};
}
void LiftFileSizeLimit(FileFaultTest&) { LimitFileSize(-1); }

std::string FailFwriteAfterFirstRecord(FileFaultTest&) {
    FailFwriteAfter(1);
    return {};
}
void LetFwriteWork(FileFaultTest&) { FailFwriteAfter(-1); }

std::string UseUpFileDescriptors(FileFaultTest&) {
    ExhaustFileDescriptors(true);
    return {};
}
void FreeFileDescriptors(FileFaultTest&) { ExhaustFileDescriptors(false); }

const Fault FAULTS[] = {
    {"ReadOnlyFileSystemInsert", Operation::INSERT, true, false, MakeReadOnly, MendReadOnly},
    {"ReadOnlyFileSystemImport", Operation::IMPORT, true, false, MakeReadOnly, MendReadOnly},
    {"FullFileSystemInsert", Operation::INSERT, true, false, FillFileSystem, EmptyFileSystem},
    {"FullFileSystemImport", Operation::IMPORT, true, false, FillFileSystem, EmptyFileSystem},
    {"ImmutableDirectoryInsert", Operation::INSERT, false, false, MakeImmutable, MendImmutable},
    {"ImmutableDirectoryImport", Operation::IMPORT, false, false, MakeImmutable, MendImmutable},
    {"WaypointFileIsDirectoryInsert", Operation::INSERT, false, false,
     TurnWaypointFileIntoDirectory, RemoveWaypointDirectory},
    {"WaypointFileIsDirectoryImport", Operation::IMPORT, false, false,
     TurnWaypointFileIntoDirectory, RemoveWaypointDirectory},
    {"PlanRemovedAfterClick", Operation::IMPORT, false, true, RemovePlan, RestorePlan},
    {"PlanTurnedDirectoryAfterClick", Operation::IMPORT, false, true, TurnPlanIntoDirectory,
     RestorePlan},
    {"FileSizeLimitCutsInsert", Operation::INSERT, false, false, CutFilesAt30Bytes,
     LiftFileSizeLimit},
    {"FileSizeLimitCutsImport", Operation::IMPORT, false, false, CutFilesAt30Bytes,
     LiftFileSizeLimit},
    {"FwriteFailsAfterFirstRecordInsert", Operation::INSERT, false, false,
     FailFwriteAfterFirstRecord, LetFwriteWork},
    {"FwriteFailsAfterFirstRecordImport", Operation::IMPORT, false, false,
     FailFwriteAfterFirstRecord, LetFwriteWork},
    {"NoFileDescriptorLeftInsert", Operation::INSERT, false, false, UseUpFileDescriptors,
     FreeFileDescriptors},
    {"NoFileDescriptorLeftImport", Operation::IMPORT, false, false, UseUpFileDescriptors,
     FreeFileDescriptors},
};

TEST_P(FileFaultTest, OldFileStaysNothingIsLeftAndTheUnitRecovers) {
    const Fault& fault = GetParam();
    if (fault.small_file_system) {
        const std::string why = WorkOnSmallFileSystem();
        if (!why.empty()) SKIP_OR_FAIL_IN_CI("no memory file system of our own: " + why);
    }
    ASSERT_TRUE(WriteFile(place / "WAYPOINTS.DAT", OLD_FILE));
    ASSERT_TRUE(WriteFile(place / "PLAN.PLN", TWO_WAYPOINT_PLAN));
    Cycle();
    ASSERT_EQ(ins_state.last_wpt_number, 3);

    std::string listing_before;
    const std::string why = RunWithFault(fault, listing_before);
    if (!why.empty()) SKIP_OR_FAIL_IN_CI("the fault cannot be made here: " + why);
    std::string listing_after;
    try {
        listing_after = Listing(place);
        fault.mend(*this);
    } catch (const fs::filesystem_error&) {
        fault.mend(*this);
        listing_after = Listing(place);
    }
    made = false;

    // The waypoint file (or what stands in its name) and every other entry are as they were:
    // no temporary file of the insert or the import is left.
    EXPECT_EQ(listing_after, listing_before);
    EXPECT_EQ(ins_state.plan_import_pending, 0);
    EXPECT_EQ(ins_state.plan_wpt_count, 0);
    EXPECT_EQ(ins_state.set_mode, 0);

    RunAgain(fault);
    const std::string written = ReadFile(place / "WAYPOINTS.DAT");
    if (fault.operation == Operation::IMPORT) {
        EXPECT_EQ(written, TWO_WAYPOINT_FILE);
    } else {
        EXPECT_NE(written.find(KEYED_RECORD), std::string::npos) << written;
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 3) << written;
    }
    EXPECT_FALSE(fs::exists(place / "WPOINTS.TMP"));
}

INSTANTIATE_TEST_SUITE_P(Faults, FileFaultTest, testing::ValuesIn(FAULTS), CaseName());

}  // namespace
