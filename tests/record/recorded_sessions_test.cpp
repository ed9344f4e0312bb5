// Sessions at a panel host running the built module, recorded and replayed by `panelhost run`'s
// runner: every expectation the recorder wrote holds; and a replay of a changed recording (a digit
// fewer, another starting file, a key not held) fails, so the expectations pin the session down.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host/host_units.h"
#include "host/panel_interface.h"
#include "panelhost/modulehost/work_directory.h"
#include "panelhost/scenario/scenario_parser.h"
#include "panelhost/scenario/scenario_runner.h"
#include "tests/record/recorded_session.h"
#include "tests/support/case_name.h"

namespace fs = std::filesystem;

namespace {

constexpr char kTwoRecordsLf[] = "1 0.82815289 2.13468313\n2 0.82932228 2.13279223\n";

// The aircraft's nine values at cycle `i` of a flight from 47.35 N 122.45 W toward waypoint 1,
// weaving a little, so that the values use all the bits of their doubles.
void FeedAircraft(RecordedSession& session, int i) {
    const double t = i / 18.0;
    const double lat = 47.35 + 0.0012 * t + 1e-5 * std::sin(t);
    const double lon = -122.45 + 0.0011 * t;
    session.Set(TOKEN_LATITUDE, lat * LAT_UNITS_PER_DEG);
    session.Set(TOKEN_LONGITUDE, (lon + 360) * LON_UNITS_PER_DEG);
    session.Set(TOKEN_GROUND_SPEED, (450 + 3 * std::sin(t / 7)) * METRES_PER_SECOND_PER_KNOT);
    session.Set(TOKEN_MAGVAR, 5);
    session.Set(TOKEN_WIND_SPEED, 50);
    session.Set(TOKEN_WIND_DIRECTION, 270);
    session.Set(TOKEN_MACH, (0.78 + 0.001 * std::cos(t)) * MACH_UNITS);
    session.Set(TOKEN_OAT, -50.25);
    session.Set(TOKEN_MAIN_POWER, 1);
}

// Cycles `first` to `first + count - 1` of the flight, each fed before it runs. The number of
// cycles that sent a heading bug.
int Fly(RecordedSession& session, int first, int count) {
    int bug_cycles = 0;
    for (int i = first; i < first + count; ++i) {
        FeedAircraft(session, i);
        session.Cycles(1);
        bug_cycles += session.host().LastEventValue(EVENT_HEADING_BUG_SET) ? 1 : 0;
    }
    return bug_cycles;
}

void KeyedWaypoint(RecordedSession& session) {
    Fly(session, 0, 1);
    session.Type("SET");
    for (const char digit : std::string("247269841221850")) session.Type(std::string(1, digit));
    session.Cycles(2);
    session.Click("INSERT");
    session.Cycles(6);
}

void SelectorAndBareFace(RecordedSession& session) {
    Fly(session, 0, 1);
    session.Click("POS");
    session.Cycles(1);
    session.Click(PixelPoint{167, 269});   // the last column of MAN's area
    session.Cycles(1);
    session.Click(PixelPoint{250, 75});    // the BAT lamp, which has no area
    session.Cycles(1);
    session.Click("AUTO");
    session.Click("AUTO");                 // already at AUTO: silent
    session.Click("DIS_GS");
    session.Click("HDG_TIME");
    session.Cycles(2);
}

void HoldFlight(RecordedSession& session) {
    Fly(session, 0, 1);
    session.Set(TOKEN_AP_MASTER, 1);
    session.Set(TOKEN_AP_HEADING, 1);
    session.Click("HOLD");
    EXPECT_GT(Fly(session, 1, 400), 390) << "HOLD should send the heading bug every cycle";
    session.Click("DIS_GS");
    Fly(session, 401, 20);
}

// WPT INC held for 30 cycles, the host calling it again after each cycle, with the power off
// for five of them.
void WptIncHeldWhileMoving(RecordedSession& session) {
    Fly(session, 0, 1);
    session.Click("WPT_INC");
    for (int i = 1; i <= 30; ++i) {
        FeedAircraft(session, i);
        if (i >= 8 && i <= 12) session.Set(TOKEN_MAIN_POWER, 0);
        session.Cycles(1);
        session.Repeat("WPT_INC");
    }
    Fly(session, 31, 3);
}

constexpr char kPlan[] =
    "[flightplan]\r\n"
    "title=Test route\r\n"
    "waypoint.0=ALPHA, A, N47* 26.98', W122* 18.50', +000433.00,\r\n"
    "waypoint.1=BRAVO, I, N47* 31.00', W122* 12.00', +035000.00,\r\n"
    "waypoint.2=CHARLIE, I, N47* 40.00', W122* 00.00', +035000.00,\r\n";

void PlanDroppedThenFlown(RecordedSession& session) {
    Fly(session, 0, 1);
    session.DropPlan(kPlan);
    Fly(session, 1, 2);
    session.Set(TOKEN_AP_MASTER, 1);
    session.Set(TOKEN_AP_HEADING, 1);
    session.Click("HOLD");
    EXPECT_GT(Fly(session, 3, 100), 90);
}

// Files the unit finds under other spellings, a stale temporary file, and values beyond the
// ordinary: not a number (with its sign bit set too), infinite, negative zero, subnormal.
void AwkwardFilesAndValues(RecordedSession& session) {
    session.Set(TOKEN_LATITUDE, 47.35 * LAT_UNITS_PER_DEG);
    session.Set(TOKEN_LONGITUDE, (360 - 122.45) * LON_UNITS_PER_DEG);
    session.Set(TOKEN_OAT, std::numeric_limits<double>::quiet_NaN());
    session.Set(TOKEN_WIND_SPEED, std::numeric_limits<double>::infinity());
    session.Set(TOKEN_MAGVAR, -0.0);
    session.Set(TOKEN_WIND_DIRECTION, std::bit_cast<double>(0xFFF8000000000000));
    session.Set(TOKEN_GROUND_SPEED, std::numeric_limits<double>::denorm_min());
    session.Set(TOKEN_MAIN_POWER, 1);
    session.Cycles(1);
    session.Click("PLAN");
    session.Cycles(3);
    session.Click("DIS_GS");
    session.Cycles(1);
}

struct SessionCase {
    const char* name;
    std::vector<std::pair<const char*, std::string>> start_files;
    std::function<void(RecordedSession&)> run;
    std::vector<std::string> recorded;   // lines the recording must hold
};

const SessionCase kSessionCases[] = {
    {"keyed_waypoint",
     {{"WAYPOINTS.DAT", "1 0.10000000 0.20000000\r\n2 0.82932228 2.13279223\r\n"}},
     KeyedWaypoint,
     {"write WAYPOINTS.DAT crlf\n", "remove PLAN.PLN\n", "click SET\ntick 5\nclick 2\n",
      "click INSERT\ntick 6\n", "expect text north \"N\"\n"}},
    {"selector_and_bare_face", {}, SelectorAndBareFace,
     {"click MAN\n", "click 250 75\n", "click AUTO\nclick AUTO\n", "expect clicks 5\n",
      "expect nofile WAYPOINTS.DAT\n"}},
    {"hold_flight", {{"WAYPOINTS.DAT", kTwoRecordsLf}}, HoldFlight,
     {"set ap_master 1\nset ap_hdg 1\nclick HOLD\n", "expect bug "}},
    {"wpt_inc_held_while_moving",
     {{"WAYPOINTS.DAT", std::string(kTwoRecordsLf) + "3 0.5 0.5\n4 0.6 0.6\n5 0.7 0.7\n"}},
     WptIncHeldWhileMoving,
     {"click WPT_INC\n", "tick 1\nrepeat WPT_INC\n", "set main 0\n"}},
    {"plan_dropped_then_flown", {}, PlanDroppedThenFlown,
     {"remove WAYPOINTS.DAT\n", "write PLAN.PLN crlf\n[flightplan]\n", "end\nclick PLAN\n",
      "expect file WAYPOINTS.DAT\n1 0.82815289 2.13468313\n"}},
    {"awkward_files_and_values",
     {{"waypoints.dat", "1 0.1 0.2\r\n2 0.3 0.4\n\xB0 no number\n"},
      {"Plan.Pln", "a\nb\nwaypoint.1=X, N47* 26.98', W122* 18.50',"},
      {"WPOINTS.TMP", "left over\n"}},
     AwkwardFilesAndValues,
     {"write waypoints.dat hex\n", "write Plan.Pln noeol\n", "write WPOINTS.TMP\nleft over\n",
      "set oat nan\n", "set wind_speed inf\n", "set magvar -0\n", "set wind_dir -nan\n",
      "set gs 1e-323\n",
      "expect file waypoints.dat\n1 0.82815289 2.13468313\nend\n",
      "expect nofile WPOINTS.TMP\n"}},
};

const SessionCase& SessionNamed(std::string_view name) {
    for (const SessionCase& c : kSessionCases) {
        if (c.name == name) return c;
    }
    throw std::invalid_argument("no session case " + std::string(name));
}

struct Replay {
    int status;
    std::string out;
    std::string errors;
};

// Records a session in a working directory of its own and returns the recording's path.
class RecordingTest {
protected:
    fs::path Record(const SessionCase& session_case) {
        const fs::path recording = root_.path() / (std::string(session_case.name) + ".scn");
        {
            WorkDirectory live(root_.path() / session_case.name);
            for (const auto& [name, bytes] : session_case.start_files) WriteText(name, bytes);
            RecordedSession session(recording);
            session_case.run(session);
            session.Finish();
        }
        return recording;
    }

    static Replay ReplayOf(const fs::path& recording) {
        std::ostringstream out;
        std::ostringstream errors;
        const int status =
            RunScenarioFiles({recording}, RunOptions{QOR_INS_PATH, std::nullopt}, out, errors);
        return {status, out.str(), errors.str()};
    }

    WorkDirectory root_;
};

class RecordedSessionTest : public RecordingTest, public testing::TestWithParam<SessionCase> {};

TEST_P(RecordedSessionTest, ReplaysWithEveryExpectationHolding) {
    const fs::path recording = Record(GetParam());
    const std::string text = ReadText(recording);
    for (const std::string& line : GetParam().recorded) {
        EXPECT_NE(text.find(line), std::string::npos) << "missing: " << line << "\n" << text;
    }
    // The end states everything the face and the files show.
    const scenario::Scenario parsed = ReadScenarioFile(recording);
    std::size_t texts = 0, images = 0, bugs = 0, clicks = 0, files = 0;
    for (const scenario::Step& step : parsed.steps) {
        texts += std::holds_alternative<scenario::ExpectText>(step.command);
        if (const auto* seen = std::get_if<scenario::ExpectVisibility>(&step.command)) {
            images += seen->elements.size();
        }
        bugs += std::holds_alternative<scenario::ExpectBug>(step.command);
        clicks += std::holds_alternative<scenario::ExpectClicks>(step.command);
        files += std::holds_alternative<scenario::ExpectFile>(step.command) ||
                 std::holds_alternative<scenario::ExpectNoFile>(step.command);
    }
    EXPECT_EQ(texts, std::size(scenario::kDisplays));
    EXPECT_EQ(images, 27u);   // the lamps, pressed keys, knob and switch images
    EXPECT_EQ(bugs, 1u);
    EXPECT_EQ(clicks, 1u);
    EXPECT_EQ(files, 3u);     // the waypoint file and the two temporary files

    const Replay replay = ReplayOf(recording);
    EXPECT_EQ(replay.status, 0) << replay.errors << "\n" << text;
    EXPECT_EQ(replay.out, "1 passed, 0 failed\n");
    EXPECT_EQ(replay.errors, "");
}

INSTANTIATE_TEST_SUITE_P(Sessions, RecordedSessionTest, testing::ValuesIn(kSessionCases),
                         CaseName());

// A recording changed by hand replays to a failed expectation.
struct RecordingChangeCase {
    const char* name;
    const char* session;
    std::string from;
    std::string to;
    bool everywhere;
    const char* failure;   // the start of what the runner reports
};

const RecordingChangeCase kRecordingChangeCases[] = {
    {"one_digit_fewer", "keyed_waypoint", "click 9\n", "", false, "expected "},
    {"another_starting_waypoint_file", "keyed_waypoint", "2 0.82932228 2.13279223\nend\n",
     "2 0.72932228 2.13279223\nend\n", false, "expected WAYPOINTS.DAT line 2"},
    {"position_already_selected", "selector_and_bare_face", "click POS\n", "click WPT\n", false,
     "expected 5 clicks, got 4"},
    {"second_autopilot_input_off", "hold_flight", "set ap_hdg 1\n", "set ap_hdg 0\n", false,
     "expected "},
    {"key_not_held", "wpt_inc_held_while_moving", "repeat WPT_INC\n", "", true,
     "expected left"},
    // The call let through at tick 11 steps once more.
    {"power_kept_on", "wpt_inc_held_while_moving", "set main 0\n", "set main 1\n", true,
     "expected wpt \"07\", got \"08\""},
    {"another_plan", "plan_dropped_then_flown", "W122* 00.00'", "W122* 00.01'", false,
     "expected WAYPOINTS.DAT line 3"},
    {"plan_never_clicked", "awkward_files_and_values", "click PLAN\n", "", false, "expected "},
};

class ChangedRecordingTest : public RecordingTest, public testing::TestWithParam<RecordingChangeCase> {};

TEST_P(ChangedRecordingTest, FailsOnReplay) {
    const RecordingChangeCase& change = GetParam();
    const fs::path recording = Record(SessionNamed(change.session));
    std::string text = ReadText(recording);
    std::size_t at = text.find(change.from);
    ASSERT_NE(at, std::string::npos) << text;
    do {
        text.replace(at, change.from.size(), change.to);
        at = text.find(change.from, at + change.to.size());
    } while (change.everywhere && at != std::string::npos);
    WriteText(recording, text);

    const Replay replay = ReplayOf(recording);
    EXPECT_EQ(replay.status, 1) << replay.errors;
    EXPECT_NE(replay.errors.find(change.failure), std::string::npos) << replay.errors;
    EXPECT_EQ(replay.out, "0 passed, 1 failed\n");
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedRecordingTest, testing::ValuesIn(kRecordingChangeCases),
                         CaseName());

}  // namespace
