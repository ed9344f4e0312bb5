// The window's unit session without a window: the real module in the stand-in host, the
// cycle clock against frame rates, a held WPT INC, and plans that can and cannot be imported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "panelhost/commands/window/unit_session.h"
#include "panelhost/commands/window/window_frame.h"
#include "panelhost/modulehost/panel_host.h"
#include "panelhost/modulehost/work_directory.h"
#include "panelhost/plan/flight_plan.h"
#include "panelhost/plan/plan_error.h"
#include "tests/support/case_name.h"
#include "tests/support/file_bytes.h"

namespace fs = std::filesystem;

using namespace window;

namespace {

void WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

constexpr const char* kThreeWaypoints =
    "[flightplan]\n"
    "waypoint.0=ONE, I, N47* 00.00', W122* 00.00', +010000.00,\n"
    "waypoint.1=TWO, I, N47* 12.00', W121* 48.00', +010000.00,\n"
    "waypoint.2=THREE, I, N47* 20.00', W121* 25.00', +010000.00,\n";

class UnitSessionTest : public testing::Test {
protected:
    WorkDirectory work_;
    PanelHost host_{MODULE_PATH};
    UnitSession session_{host_, flight::Aircraft({}, {47, -122}, 90), work_.path()};
};

struct ClockCase {
    const char* name;
    int rate;
    double frame_s;     // wall time between frames
    int frames;
    long cycles;        // host cycles expected, 18 a simulated second
};

class CycleClock : public UnitSessionTest, public testing::WithParamInterface<ClockCase> {};

TEST_P(CycleClock, RunsEighteenCyclesASimulatedSecondWhateverTheFrameRate) {
    const ClockCase& c = GetParam();
    session_.SetRate(c.rate);
    const long before = session_.cycles();
    for (int i = 0; i < c.frames; ++i) session_.Advance(c.frame_s);
    EXPECT_EQ(session_.cycles() - before, c.cycles);
    EXPECT_EQ(host_.tick(), session_.cycles());
}

INSTANTIATE_TEST_SUITE_P(
    Frames, CycleClock,
    testing::Values(ClockCase{"at_1x_60_frames_a_second", 1, 1.0 / 64, 128, 36},
                    ClockCase{"at_1x_7_frames_a_second", 1, 0.25, 8, 36},
                    ClockCase{"at_2x_in_one_frame", 2, 1.0, 1, 36},
                    ClockCase{"at_16x_30_frames_a_second", 16, 1.0 / 32, 32, 288},
                    ClockCase{"at_64x_60_frames_a_second", 64, 1.0 / 64, 64, 1152}),
    CaseName());

TEST_F(UnitSessionTest, PausedRunsNoCycle) {
    session_.TogglePause();
    EXPECT_EQ(session_.Advance(5.0), 0);
    EXPECT_FALSE(session_.WallSecondsToNextCycle().has_value());
}

// Real time in frames of 1/64 s, which at 1x owe 0.28125 cycles each, exactly.
constexpr double kFrameSeconds = 1.0 / 64;

TEST_F(UnitSessionTest, HeldWptIncStepsOncePerFiveCycles) {
    session_.ClickControl("WPT_INC");
    while (session_.cycles() < 41) session_.Advance(kFrameSeconds);
    session_.Release();
    const long released_at = session_.cycles();
    while (session_.cycles() < released_at + 20) session_.Advance(kFrameSeconds);
    const std::vector<ToChange>& changes = session_.to_changes();
    ASSERT_GE(changes.size(), 2u);
    // The first change is the unit showing waypoint 1; each step after it adds one.
    for (std::size_t i = 1; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].to_wpt, changes[i - 1].to_wpt + 1);
        if (i > 1) {
            EXPECT_GE(changes[i].cycle - changes[i - 1].cycle, 5);
        }
    }
    // 40 held cycles at 1x with a latch of 5: the press and about 8 repeats. The display shows
    // a step one cycle later, so the last shows at most one cycle after the release.
    EXPECT_GE(changes.back().to_wpt, 8);
    EXPECT_LE(changes.back().to_wpt, 10);
    EXPECT_LE(changes.back().cycle, released_at + 1);
}

struct HoldCase {
    const char* name;
    int rate;
};

class HeldWptIncInRealTime : public UnitSessionTest,
                             public testing::WithParamInterface<HoldCase> {};

// One second held steps about as often at every time acceleration: the press and a repeat
// every 5/18 s of real time, as the key comes up at 1x.
TEST_P(HeldWptIncInRealTime, StepsAsOftenAtEveryRate) {
    session_.SetRate(GetParam().rate);
    for (int i = 0; i < 4; ++i) session_.Advance(kFrameSeconds);
    const int before = session_.to_wpt();
    session_.ClickControl("WPT_INC");
    for (int i = 0; i < 64; ++i) session_.Advance(kFrameSeconds);
    session_.Release();
    for (int i = 0; i < 8; ++i) session_.Advance(kFrameSeconds);
    EXPECT_GE(session_.to_wpt() - before, 3);
    EXPECT_LE(session_.to_wpt() - before, 4);
}

INSTANTIATE_TEST_SUITE_P(Rates, HeldWptIncInRealTime,
                         testing::Values(HoldCase{"at_1x", 1}, HoldCase{"at_4x", 4},
                                         HoldCase{"at_16x", 16}, HoldCase{"at_64x", 64}),
                         CaseName());

// A key clicked while paused shows pressed until it is let go, and the unit never learns of
// it: once time goes on, the key is up and stays so, as it is after no click at all.
TEST_F(UnitSessionTest, AClickWhilePausedOnlyShowsTheKeyPressed) {
    session_.TogglePause();
    EXPECT_NE(session_.ClickControl("5"), nullptr);
    EXPECT_EQ(session_.shown_pressed(), std::optional<std::string_view>("key5_down"));
    session_.Release();
    EXPECT_FALSE(session_.shown_pressed().has_value());
    session_.ClickControl("PLAN");   // no pressed image
    EXPECT_FALSE(session_.shown_pressed().has_value());
    session_.Release();
    session_.TogglePause();
    session_.Cycle();
    EXPECT_EQ(host_.IsShown("key5_down"), false);
    // Not paused, the same click presses the key.
    session_.ClickControl("5");
    EXPECT_FALSE(session_.shown_pressed().has_value());
    session_.Cycle();
    EXPECT_EQ(host_.IsShown("key5_down"), true);
}

// The strip names the heading the autopilot holds from the start, before HOLD ever steers.
TEST_F(UnitSessionTest, TheStripShowsTheAutopilotHeadingFromTheStart) {
    EXPECT_FALSE(session_.hold_steers());
    EXPECT_EQ(session_.autopilot_heading(), 90);
    const std::string status = StatusLine(session_, session_.aircraft().State());
    EXPECT_NE(status.find("AP HDG 090"), std::string::npos) << status;
}

struct PlanFileCase {
    const char* name;
    const char* file;   // nullptr: none
    bool folder;
    bool found;
};

class PlanFileLookup : public UnitSessionTest, public testing::WithParamInterface<PlanFileCase> {};

TEST_P(PlanFileLookup, FindsPlanPlnInAnyCase) {
    const PlanFileCase& c = GetParam();
    if (c.file != nullptr && c.folder) fs::create_directory(work_.path() / c.file);
    if (c.file != nullptr && !c.folder) WriteFile(work_.path() / c.file, kThreeWaypoints);
    EXPECT_EQ(session_.HasPlanFile(), c.found);
}

INSTANTIATE_TEST_SUITE_P(Files, PlanFileLookup,
                         testing::Values(PlanFileCase{"none", nullptr, false, false},
                                         PlanFileCase{"upper_case", "PLAN.PLN", false, true},
                                         PlanFileCase{"lower_case", "plan.pln", false, true},
                                         PlanFileCase{"other_plan", "route.PLN", false, false},
                                         PlanFileCase{"a_folder", "PLAN.PLN", true, false}),
                         CaseName());

TEST_F(UnitSessionTest, PlanIsCopiedAndImported) {
    WriteFile(work_.path() / "elsewhere.pln", kThreeWaypoints);
    const plan::FlightPlan route = plan::ReadFlightPlan(work_.path() / "elsewhere.pln");
    session_.OpenPlan(route);
    EXPECT_EQ(route.waypoints.size(), 3u);
    EXPECT_EQ(PlanImportedText(route),
              "elsewhere.pln: 3 waypoints, imported as PLAN.PLN");
    for (int i = 0; i < 3; ++i) session_.Cycle();
    EXPECT_EQ(FileText(work_.path() / "PLAN.PLN"), kThreeWaypoints);
    const std::vector<plan::Waypoint>& waypoints = session_.Waypoints();
    ASSERT_EQ(waypoints.size(), 3u);
    EXPECT_NEAR(waypoints[2].lat_deg, 47 + 20 / 60.0, 1e-4);
    EXPECT_NEAR(waypoints[2].lon_deg, -(121 + 25 / 60.0), 1e-4);
}

// A waypoint line the import leaves out is named in the strip's line, and nowhere else: the
// window read the plan twice, and each reading printed the warning on stderr.
TEST_F(UnitSessionTest, APlanWithAMalformedLineNamesItInTheStripLine) {
    WriteFile(work_.path() / "gaps.pln",
              "[flightplan]\n"
              "waypoint.0=ONE, I, N47* 00.00', W122* 00.00', +010000.00,\n"
              "waypoint.1=BAD, I, N47 12.00, W121 48.00, +010000.00,\n"
              "waypoint.2=TWO, I, N47* 12.00', W121* 48.00', +010000.00,\n"
              "waypoint.3=THREE, I, N47* 20.00', W121* 25.00', +010000.00,\n");
    testing::internal::CaptureStderr();
    const plan::FlightPlan route = plan::ReadFlightPlan(work_.path() / "gaps.pln");
    session_.OpenPlan(route);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(PlanImportedText(route),
              "gaps.pln: 3 waypoints, imported as PLAN.PLN; line 3 skipped (no coordinates)");
}

struct BadPlan {
    const char* name;
    const char* text;   // nullptr: no such file, or a folder
    const char* message_part;
    bool folder;
};

class UnreadablePlan : public UnitSessionTest, public testing::WithParamInterface<BadPlan> {};

TEST_P(UnreadablePlan, LeavesTheWaypointsAsTheyWere) {
    const std::string before = "1 0.82815289 2.13468313\n";
    WriteFile(work_.path() / "WAYPOINTS.DAT", before);
    WriteFile(work_.path() / "PLAN.PLN", kThreeWaypoints);
    const fs::path dropped = work_.path() / "dropped.txt";
    if (GetParam().text != nullptr) WriteFile(dropped, GetParam().text);
    if (GetParam().folder) fs::create_directory(dropped);
    try {
        session_.OpenPlan(plan::ReadFlightPlan(dropped));
        FAIL() << "accepted";
    } catch (const plan::PlanError& error) {
        EXPECT_NE(std::string(error.what()).find("dropped.txt"), std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find(GetParam().message_part), std::string::npos)
            << error.what();
    }
    for (int i = 0; i < 3; ++i) session_.Cycle();
    EXPECT_EQ(FileText(work_.path() / "WAYPOINTS.DAT"), before);
    EXPECT_EQ(FileText(work_.path() / "PLAN.PLN"), kThreeWaypoints);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadablePlan,
    testing::Values(BadPlan{"missing", nullptr, "cannot", false},
                    BadPlan{"not_a_plan", "hello\nworld\n", "waypoint", false},
                    BadPlan{"one_waypoint",
                            "waypoint.0=ONE, I, N47* 00.00', W122* 00.00', +010000.00,\n",
                            "two", false},
                    BadPlan{"folder", nullptr, "dropped.txt: a folder, not a flight plan", true}),
    CaseName());

}  // namespace
