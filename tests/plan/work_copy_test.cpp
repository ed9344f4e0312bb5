// The plan's copy in the unit's working directory: the bytes read, whole or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "panelhost/plan/flight_plan.h"
#include "panelhost/plan/plan_error.h"
#include "panelhost/plan/work_copy.h"
#include "tests/support/work_dir.h"

namespace plan {
namespace {

namespace fs = std::filesystem;

// The plan's lines end in CR LF, so a copy that changed line endings would fail the byte-for-byte
// checks below. It holds two waypoints with coordinates, enough for ReadFlightPlan to accept it.
constexpr char kPlan[] = "[flightplan]\r\ntitle=T\r\n"
                         "waypoint.0=A, N47* 30.00', W122* 00.00',\r\n"
                         "waypoint.1=B, N47* 00.00', W121* 30.00',\r\n";

class WorkCopy : public testing::Test {
protected:
    // Each test starts with an empty "work" folder and the source plan route.pln, both in that
    // test's own WorkDir.
    WorkCopy() {
        fs::create_directory(dir_.path() / "work");
        dir_.Write("route.pln", kPlan);
    }
    fs::path work() const { return dir_.path() / "work"; }
    WorkDir dir_;
};

TEST_F(WorkCopy, WritesThePlanByteForByteAsPlanPln) {
    // An older PLAN.PLN stands in the target first, so the test shows it is replaced whole and
    // that no ".part" file is left behind.
    dir_.Write("work/PLAN.PLN", "an older plan\n");
    CopyToWorkDirectory(ReadFlightPlan(dir_.path() / "route.pln"), work());
    EXPECT_EQ(dir_.Read("work/PLAN.PLN"), kPlan);
    EXPECT_FALSE(dir_.Exists("work/PLAN.PLN.part"));
}

TEST_F(WorkCopy, ThePlanAlreadyInPlaceIsLeftAlone) {
    dir_.Write("work/PLAN.PLN", kPlan);
    // Source and target are the same file here, and its bytes must still be kPlan afterwards.
    CopyToWorkDirectory(ReadFlightPlan(work() / "PLAN.PLN"), work());
    EXPECT_EQ(dir_.Read("work/PLAN.PLN"), kPlan);
}

// A copy that cannot take leaves what stood there and no partial file, and says why.
TEST_F(WorkCopy, ARefusedCopyLeavesTheTargetAsItWas) {
    // A folder named PLAN.PLN blocks the copy; if the copy returns without throwing, FAIL reports
    // it.
    fs::create_directory(work() / "PLAN.PLN");
    try {
        CopyToWorkDirectory(ReadFlightPlan(dir_.path() / "route.pln"), work());
        FAIL() << "copied over a folder";
    } catch (const PlanError& error) {
        // rfind(prefix, 0) returns 0 only when the message starts with the prefix: source path,
        // "cannot copy to", target path. The reason after that is left open.
        EXPECT_EQ(std::string(error.what())
                      .rfind((dir_.path() / "route.pln").string() + ": cannot copy to " +
                                 (work() / "PLAN.PLN").string() + ": ",
                             0),
                  0u)
            << error.what();
    }
    EXPECT_TRUE(fs::is_directory(work() / "PLAN.PLN"));
    EXPECT_FALSE(dir_.Exists("work/PLAN.PLN.part"));
}

}  // namespace
}  // namespace plan
