// `panelhost fly` end to end: a short plan flown in fast time by the real module through the
// stand-in host, and the refusals of bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/flight_summary.h"
#include "tests/support/program_run.h"
#include "tests/support/work_dir.h"

namespace {

using CommandResult = ProgramRun;

CommandResult Fly(std::vector<std::string> args) {
    args.insert(args.begin(), "fly");
    return RunProgram(PANELHOST_PATH, args);
}

// About 48 NM near Seattle: north-east, east-north-east, then a 60-degree turn south-east.
constexpr const char* kShortPlan =
    "[flightplan]\n"
    "title=Short test route\n"
    "waypoint.0=ONE, I, N47* 00.00', W122* 00.00', +010000.00,\n"
    "waypoint.1=TWO, I, N47* 12.00', W121* 48.00', +010000.00,\n"
    "waypoint.2=THREE, I, N47* 20.00', W121* 25.00', +010000.00,\n"
    "waypoint.3=FOUR, I, N47* 10.00', W121* 05.00', +010000.00,\n";

bool IsPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    return in && std::string(signature, 8) == "\x89PNG\r\n\x1a\n";
}

struct FlightCase {
    const char* name;
    std::vector<std::string> options;
};

void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.name; }

class ShortFlight : public testing::TestWithParam<FlightCase> {
protected:
    WorkDir dir_;
};

TEST_P(ShortFlight, PassesEveryWaypointInOrderAndEndsAtTheLast) {
    dir_.Write("short.PLN", kShortPlan);
    const auto out = dir_.path() / "out";
    const auto unit_dir = dir_.path() / "unit";
    std::vector<std::string> args = {(dir_.path() / "short.PLN").string(), "--out", out.string(),
                                     "--dir", unit_dir.string()};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());

    const CommandResult run = Fly(args);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("the unit reached its last waypoint (04)"), std::string::npos)
        << run.output;

    const FlightSummary summary = ReadFlightSummary(out / "summary.txt");
    EXPECT_EQ(summary.end, "reached_last");
    ASSERT_EQ(summary.passages.size(), 4u) << run.output;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(summary.passages[i].waypoint, i + 1);
        EXPECT_LE(summary.passages[i].closest_nm, 0.5) << "waypoint " << i + 1;
        if (i > 0) {
            EXPECT_GT(summary.passages[i].time_s, summary.passages[i - 1].time_s);
        }
    }
    // The first leg starts on course with no turn before it: with the wind corrected the track
    // stays on it (a unit that ignores a 60 kt crosswind drifts 0.5 NM off it here, one that
    // corrects the wrong way 1.1 NM). Later legs begin with the overshoot of a turn.
    ASSERT_EQ(summary.leg_max_off_route_nm.size(), 3u);
    EXPECT_LT(summary.leg_max_off_route_nm[0], 0.15) << run.output;
    EXPECT_LT(summary.max_off_route_nm, 1.5) << run.output;

    // The unit imported the plan in its working directory, and the pictures are there.
    std::ifstream records(unit_dir / "WAYPOINTS.DAT");
    std::string record;
    int count = 0;
    while (std::getline(records, record)) ++count;
    EXPECT_EQ(count, 4);
    EXPECT_TRUE(IsPng(out / "route.png"));
    EXPECT_TRUE(IsPng(out / "panel.png"));
    std::ifstream track(out / "track.csv");
    std::string header;
    std::getline(track, header);
    EXPECT_EQ(header, "time_s,lat_deg,lon_deg,heading_deg,ground_speed_kt,to_wpt");
}

const FlightCase kFlightCases[] = {
    {"Calm", {}},
    {"CrosswindFromWest", {"--wind", "270/60"}},
    {"HeadwindWithVariation", {"--wind", "045/80", "--magvar", "-15", "--tas", "300"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ShortFlight, testing::ValuesIn(kFlightCases), CaseName());

struct BadInputCase {
    const char* name;
    const char* plan;   // written as PLAN.PLN when not null
    std::vector<std::string> args;
    const char* message;
};

void PrintTo(const BadInputCase& c, std::ostream* os) { *os << c.name; }

class BadInput : public testing::TestWithParam<BadInputCase> {
protected:
    WorkDir dir_;
};

TEST_P(BadInput, ExitsWithStatusTwoAndSaysWhy) {
    const BadInputCase& c = GetParam();
    std::vector<std::string> args;
    if (c.plan != nullptr) {
        dir_.Write("PLAN.PLN", c.plan);
        args.push_back((dir_.path() / "PLAN.PLN").string());
    }
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"--out", (dir_.path() / "out").string()});
    const CommandResult run = Fly(args);
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_TRUE(run.output.starts_with("panelhost fly: ")) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "out" / "track.csv"));
}

const BadInputCase kBadInputCases[] = {
    {"MissingPlan", nullptr, {"NONE.PLN"}, "NONE.PLN: cannot open the flight plan"},
    {"NoWaypointLines", "[flightplan]\ntitle=Empty\ncruisingAlt=9000\n", {},
     "PLAN.PLN:3: no waypoint lines"},
    {"BadNumber", kShortPlan, {"--tas", "fast"}, "panelhost fly: --tas: \"fast\" is not a number"},
    {"BadWind", kShortPlan, {"--wind", "270"}, "--wind: \"270\" is not DIR/KT"},
    {"MissingModule", kShortPlan, {"--module", "/nonexistent/QOR_INS.gau"},
     "/nonexistent/QOR_INS.gau"},
    // Nothing listens on port 1 of the loopback address.
    {"FlightGearNotListening", kShortPlan, {"--flightgear", "127.0.0.1:1"},
     "FlightGear is not listening on 127.0.0.1:1; have panelhost start one with --flightgear start"},
    // Told before in the library's words ("filesystem error: cannot create directories") and
    // as a read error at line 1.
    {"DirIsAFile", kShortPlan, {"--dir", "PLAN.PLN"},
     "panelhost fly: --dir PLAN.PLN: a file, not a folder"},
    {"PlanIsAFolder", nullptr, {"."}, "/.: a folder, not a flight plan file"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BadInput, testing::ValuesIn(kBadInputCases), CaseName());

// A waypoint line the flight leaves out is named once, with its file and line.
TEST(SkippedWaypointLine, IsNamedOnce) {
    WorkDir dir;
    dir.Write("PLAN.PLN", std::string(kShortPlan) + "waypoint.4=FIVE, I, N47 10.00, W121 05.00\n");
    const CommandResult run =
        Fly({"PLAN.PLN", "--module", "/nonexistent/QOR_INS.gau", "--out", "out"});
    EXPECT_EQ(run.status, 2) << run.output;
    const std::string warning =
        "PLAN.PLN:7: warning: waypoint line with no coordinates like N47* 26.98', "
        "W122* 18.50'; skipped\n";
    const std::size_t at = run.output.find(warning);
    ASSERT_NE(at, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(warning, at + 1), std::string::npos) << run.output;
}

// An XML plan flies as the text it becomes: its converted text, flown as a plan of its own,
// gives the same track byte for byte (a title or a format left in the flight would differ).
class XmlPlanFlight : public testing::TestWithParam<const char*> {
protected:
    WorkDir dir_;
};

TEST_P(XmlPlanFlight, FliesTheSameTrackAsItsText) {
    const std::string xml = std::string(PLAN_FIXTURES) + "/" + GetParam();
    const std::string text = (dir_.path() / "converted.PLN").string();
    const ProgramRun convert = RunProgram(PANELHOST_PATH, {"plan", "convert", xml, text});
    ASSERT_EQ(convert.status, 0) << convert.output;

    std::string tracks[2];
    for (const int i : {0, 1}) {
        const auto out = dir_.path() / ("out" + std::to_string(i));
        const CommandResult run = Fly({i == 0 ? xml : text, "--wind", "300/40", "--out",
                                       out.string(), "--dir", (dir_.path() / "unit").string()});
        ASSERT_EQ(run.status, 0) << run.output;
        std::ifstream in(out / "track.csv", std::ios::binary);
        tracks[i].assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_GT(std::count(tracks[0].begin(), tracks[0].end(), '\n'), 100);
    EXPECT_TRUE(tracks[0] == tracks[1]) << "the XML plan's track differs from its text's";
}

INSTANTIATE_TEST_SUITE_P(Formats, XmlPlanFlight,
                         testing::Values("short-route-older.PLN", "short-route-newer.PLN",
                                         "short-route.lnmpln"),
                         CaseNameBy{[](const char* file) { return file; }});

}  // namespace
