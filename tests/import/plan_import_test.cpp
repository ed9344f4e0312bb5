// Whole plans through the import: which waypoints arrive, in what order, and what the
// import leaves behind on every path.
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

#include "nav/nav_update.h"
#include "tests/import/import_fixture.h"
#include "tests/support/case_name.h"

namespace {

constexpr char kAlpha[] = "waypoint.1=ALPHA, N47* 26.98', W122* 18.50',\n";
constexpr char kBravo[] = "waypoint.2=BRAVO, S33* 51.50', E151* 12.25',\n";
constexpr char kCharlie[] = "waypoint.3=CHARLIE, N5* 12.00', W3* 0.00',\n";
constexpr char kThreeRecords[] =
    "1 0.82815289 2.13468313\n2 -0.59093940 -2.63901067\n3 0.09075712 0.05235988\n";

// An old waypoint file that no writer of the unit would produce, to show it is kept as is.
constexpr char kOldWaypoints[] = "1 0.10000000 0.20000000\r\n2 odd line\n7 1e3";

TEST_F(ImportTest, ImportsEveryWaypointAfterAnOddHeader) {
    EXPECT_EQ(ImportPlan(ReadFixture("odd_header.PLN")),
              "1 0.82815289 2.13468313\n"
              "2 0.81978112 2.14503884\n"
              "3 0.79566944 2.13972998\n");
}

TEST_F(ImportTest, ImportsTheShippedSampleRoute) {
    std::string file = ImportPlan(ReadFixture(SAMPLE_PLAN));
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 13);
    EXPECT_EQ(file.rfind("1 0.82815289 2.13468313\n", 0), 0u);           // KSEA
    EXPECT_NE(file.find("\n13 0.76034397 2.02847409\n"), std::string::npos);   // KBOI
}

TEST_F(ImportTest, ImportsEveryWaypointWhateverNumberOfLinesComesFirst) {
    for (int header_lines = 0; header_lines <= 4; ++header_lines) {
        std::string plan;
        for (int i = 0; i < header_lines; ++i) plan += "key" + std::to_string(i) + "=value\n";
        EXPECT_EQ(ImportPlan(plan + kAlpha + kBravo + kCharlie), kThreeRecords)
            << header_lines << " lines before the waypoints";
    }
}

// Waypoint lines among blank, comment and malformed lines, with CRLF line ends and no line
// feed after the last line: the good ones keep plan order and are numbered without gaps.
TEST_F(ImportTest, SkipsMalformedLinesAndNumbersTheRestWithoutGaps) {
    EXPECT_EQ(ImportPlan(ReadFixture("mixed.PLN")),
              "1 0.18325958 -0.35342917\n"
              "2 0.19198622 -0.36651915\n"
              "3 -0.20943952 0.38397244\n"
              "4 -0.23140156 0.41458842\n");
    EXPECT_EQ(ins_state.wpt_table.entries[3].lat_rad, -0.23140156f);
}

// A read takes 99 characters; the rest of a longer line is a piece of its own that is no
// waypoint line and does not run into the next record.
TEST_F(ImportTest, LineLongerThanARead) {
    std::string long_alpha = std::string(kAlpha, sizeof kAlpha - 2) + std::string(150, 'x') + "\n";
    EXPECT_EQ(ImportPlan(long_alpha + kBravo + kCharlie), kThreeRecords);

    std::string coordinates_too_far =
        "waypoint.1=" + std::string(100, 'A') + ", N47* 26.98', W122* 18.50',\n";
    EXPECT_EQ(ImportPlan(coordinates_too_far + kBravo),
              "1 -0.59093940 -2.63901067\n");
}

TEST_F(ImportTest, TakesTheFirst99Waypoints) {
    std::string plan = "waypoint.0=BAD, N1* x', W1* 0.00',\n";     // skipped, not counted
    for (int k = 1; k <= 120; ++k) {
        plan += "waypoint." + std::to_string(k) + "=WP, N" + std::to_string(k % 90) +
                "* 0.00', W" + std::to_string(k) + "* 30.00',\n";
    }
    std::string file = ImportPlan(plan);
    std::string last_line = file.substr(file.rfind('\n', file.size() - 2) + 1);
    EXPECT_EQ(last_line, "99 0.15707964 1.73660266\n");   // N9* 0.00', W99* 30.00'
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 99);
    EXPECT_EQ(file.rfind("1 0.01745329 0.02617994\n", 0), 0u);
    EXPECT_EQ(ins_state.plan_wpt_count, 0);
}

TEST_F(ImportTest, PlanWithoutWaypointsLeavesAnEmptyFile) {
    dir_.Write(WAYPOINTS, kOldWaypoints);
    EXPECT_EQ(ImportPlan("[flightplan]\ntitle=Nothing\n"), "");
    EXPECT_TRUE(dir_.Exists(WAYPOINTS));
}

TEST_F(ImportTest, ClearsTheRequestAndLeavesNoTemporaryFile) {
    std::string plan = ReadFixture("odd_header.PLN");
    ImportPlan(plan);
    EXPECT_EQ(ins_state.plan_import_pending, 0);
    EXPECT_EQ(ins_state.plan_wpt_count, 0);
    EXPECT_FALSE(dir_.Exists(TEMP));
    EXPECT_EQ(dir_.Read(PLAN), plan);
}

// A temporary file left by an earlier run is emptied first: none of its lines arrive.
TEST_F(ImportTest, StaleTemporaryFileIsNotImported) {
    dir_.Write(TEMP, "N10* 0.00', W10* 0.00',\nN11* 0.00', W11* 0.00',\n");
    EXPECT_EQ(ImportPlan(kAlpha), "1 0.82815289 2.13468313\n");
    EXPECT_FALSE(dir_.Exists(TEMP));
}

TEST_F(ImportTest, PlanFoundWhateverItsLetterCase) {
    dir_.Write("plan.pln", kAlpha);
    OnLoadPlan(nullptr, 0);
    ASSERT_EQ(ins_state.plan_import_pending, 1);
    ImportFlightPlan(ins_state);
    EXPECT_EQ(dir_.Read(WAYPOINTS), "1 0.82815289 2.13468313\n");
}

TEST_F(ImportTest, ClickWithPlanAsksForImportAndReload) {
    dir_.Write(PLAN, kAlpha);
    ins_state.wpt_reload = 0;
    EXPECT_EQ(OnLoadPlan(nullptr, 0), 0);
    EXPECT_EQ(ins_state.plan_import_pending, 1);
    EXPECT_EQ(ins_state.wpt_reload, 1);
    EXPECT_EQ(dir_.Read(PLAN), kAlpha);
}

TEST_F(ImportTest, ClickWithoutPlanOnlyClearsARequest) {
    dir_.Write(WAYPOINTS, kOldWaypoints);
    ins_state.plan_import_pending = 1;
    ins_state.wpt_reload = 0;
    EXPECT_EQ(OnLoadPlan(nullptr, 0), 0);
    EXPECT_EQ(ins_state.plan_import_pending, 0);
    EXPECT_EQ(ins_state.wpt_reload, 0);
    EXPECT_EQ(dir_.Read(WAYPOINTS), kOldWaypoints);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1);
}

// The computation gauge may be served between the click and the import and read the old
// file then; the import asks again, so the next update shows the imported TO waypoint.
TEST_F(ImportTest, TheUpdateAfterTheImportFetchesTheNewWaypoint) {
    dir_.Write(WAYPOINTS, "1 0.10000000 0.20000000\n");
    dir_.Write(PLAN, kAlpha);
    OnLoadPlan(nullptr, 0);
    InsUpdateCallback(nullptr, SERVICE_PRE_UPDATE, 0);
    ASSERT_EQ(ins_state.wpt_lat_rad, 0.1f);

    ImportFlightPlan(ins_state);
    EXPECT_EQ(ins_state.wpt_reload, 1);
    InsUpdateCallback(nullptr, SERVICE_PRE_UPDATE, 0);
    EXPECT_EQ(ins_state.wpt_lat_rad, 0.82815289f);
    EXPECT_EQ(ins_state.wpt_lon_rad, 2.13468313f);
}

// The two failures before anything is written: the waypoint file stays byte for byte, the
// request and the count are cleared, and no temporary file remains.
struct FailureCase {
    const char* name;
    void (*arrange)(const WorkDir& dir);    // runs after the click, before the import
};

const FailureCase kFailureCases[] = {
    {"PlanGoneAtImport",
     [](const WorkDir& dir) { std::filesystem::remove(dir.path() / PLAN); }},
    {"TemporaryFileNotCreatable",
     [](const WorkDir& dir) { std::filesystem::create_directory(dir.path() / TEMP); }},
};

class ImportFailureTest : public ImportTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ImportFailureTest, KeepsTheWaypointFile) {
    dir_.Write(WAYPOINTS, kOldWaypoints);
    dir_.Write(PLAN, std::string(kAlpha) + kBravo);
    OnLoadPlan(nullptr, 0);
    ASSERT_EQ(ins_state.plan_import_pending, 1);
    ins_state.plan_wpt_count = 5;
    GetParam().arrange(dir_);

    ImportFlightPlan(ins_state);

    EXPECT_EQ(dir_.Read(WAYPOINTS), kOldWaypoints);
    EXPECT_EQ(ins_state.plan_import_pending, 0);
    EXPECT_EQ(ins_state.plan_wpt_count, 0);
    EXPECT_FALSE(dir_.Exists(TEMP));
}

INSTANTIATE_TEST_SUITE_P(Failures, ImportFailureTest, ::testing::ValuesIn(kFailureCases),
                         CaseName());

}  // namespace
