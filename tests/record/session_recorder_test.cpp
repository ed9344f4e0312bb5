// The recorder's own behaviour: only changes of a variable are written, cycles collapse into one
// tick line that is on disk after every cycle, the starting files are kept byte for byte, an
// unwritable path is refused at once, and a host that ran steps the recording lacks is refused.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "host/host_units.h"
#include "host/panel_interface.h"
#include "panelhost/modulehost/work_directory.h"
#include "panelhost/scenario/scenario_parser.h"
#include "tests/record/recorded_session.h"
#include "tests/support/case_name.h"

namespace fs = std::filesystem;

namespace {

// The lines of a recording that are not comments or blank.
std::vector<std::string> CommandLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // Splits the text on newlines and drops empty lines and lines whose first character is '#', so
    // the recorder's headings and notes do not take part in comparisons; a line with spaces before
    // its '#' is kept.
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    }
    return lines;
}

// Keeps the command lines that begin with the prefix, in file order; the tests use it to compare
// just the set, token or repeat lines of a recording.
std::vector<std::string> LinesStartingWith(const std::string& text, std::string_view start) {
    std::vector<std::string> found;
    for (const std::string& line : CommandLines(text)) {
        if (line.starts_with(start)) found.push_back(line);
    }
    return found;
}

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kSubnormal = std::numeric_limits<double>::denorm_min();
// This NaN has the sign bit set, and the recorder is expected to write it as -nan rather than as
// the plain nan of kNan.
constexpr double kNegativeNan = std::bit_cast<double>(0xFFF8000000000000);   // x86's 0.0 / 0.0
// This NaN differs from kNan only in its lowest payload bit, and the recorder is expected to write
// it as nan(0x8000000000001), keeping the payload.
constexpr double kNanWithPayload = std::bit_cast<double>(0x7FF8000000000001);

// One parameter row holds the values set in turn and the exact set lines expected; an empty list
// of lines means no set line may be written at all.
struct ChangeCase {
    const char* name;
    std::vector<double> values;        // set on token 82 (magvar), a cycle after each
    std::vector<std::string> lines;    // the variable lines written
};

// The rows show that a change is judged by bit pattern, not by ==: 0.0 against a variable never
// set writes nothing, -0.0 differs from 0.0 though they compare equal, and a NaN matches a NaN of
// the same bits though NaN != NaN. For example, {0.0, -0.0, -0.0, 0.0} writes -0 once and then 0
// once.
const ChangeCase kChangeCases[] = {
    {"zero_as_never_set", {0.0, 0.0}, {}},
    {"negative_zero_differs_from_zero", {0.0, -0.0, -0.0, 0.0}, {"set magvar -0", "set magvar 0"}},
    {"same_value_again", {5.5, 5.5, 5.5}, {"set magvar 5.5"}},
    {"nan_again", {kNan, kNan, 1.0}, {"set magvar nan", "set magvar 1"}},
    // A NaN that differs in its sign or payload alone is another value.
    {"nans_of_other_bits", {kNegativeNan, kNanWithPayload, kNan},
     {"set magvar -nan", "set magvar nan(0x8000000000001)", "set magvar nan"}},
    {"subnormal_and_back", {kSubnormal, 2 * kSubnormal, kSubnormal},
     {"set magvar 5e-324", "set magvar 1e-323", "set magvar 5e-324"}},
    {"infinities", {-std::numeric_limits<double>::infinity(), 1e308},
     {"set magvar -inf", "set magvar 1e+308"}},
};

// The tests treat a relative name such as s.scn and dir_.path() / "s.scn" as the same file, so
// each case records into its own directory.
class VariableChangeTest : public testing::TestWithParam<ChangeCase> {
protected:
    WorkDirectory dir_;
};

TEST_P(VariableChangeTest, OnlyChangesAreWritten) {
    {
        // The inner scope destroys the recorder before the file is read, so everything it writes
        // at its end is on disk for the check.
        SessionRecorder recorder("s.scn");
        for (const double value : GetParam().values) {
            recorder.SetVariable(TOKEN_MAGVAR, value);
            recorder.Cycle();
        }
    }
    // Only set lines are compared here; the starting remove lines and the tick lines are left out.
    EXPECT_EQ(LinesStartingWith(ReadText("s.scn"), "set "), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Values, VariableChangeTest, testing::ValuesIn(kChangeCases),
                         CaseName());

class RecorderTest : public testing::Test {
protected:
    WorkDirectory dir_;
};

// The module reads the variables only inside the host's calls: what a call sees is the last of
// the sets before it, written in the order the variables were first set.
TEST_F(RecorderTest, SetsBetweenTwoCallsLeaveTheirLastValues) {
    {
        SessionRecorder recorder("s.scn");
        recorder.SetVariable(TOKEN_MAGVAR, 1.0);
        recorder.SetVariable(TOKEN_OAT, -20.0);
        recorder.SetVariable(TOKEN_MAGVAR, 2.0);
        recorder.SetVariable(TOKEN_MAIN_POWER, 1.0);
        recorder.SetVariable(TOKEN_MAIN_POWER, 0.0);   // back to the value it has
        recorder.Click(*ControlCentre("POS"));
        recorder.SetVariable(TOKEN_OAT, -21.0);
        recorder.SetVariable(TOKEN_OAT, -20.0);         // back to the value last written
        recorder.SetVariable(TOKEN_MAGVAR, 3.0);
        recorder.Repeat(*ControlCentre("WPT_INC"));
        recorder.SetVariable(TOKEN_MAGVAR, 4.0);
        recorder.Cycle();
    }
    // The four remove lines for the absent starting files come first. Then magvar 2 and oat -20
    // precede the click, and main power writes nothing because it ended at its starting value. Oat
    // writes nothing after the click because it returned to -20, and magvar keeps only 3 before
    // the repeat and 4 before the tick.
    EXPECT_EQ(CommandLines(ReadText("s.scn")),
              (std::vector<std::string>{"remove WAYPOINTS.DAT", "remove PLAN.PLN",
                                        "remove WPOINTS.TMP", "remove WAYPOINTS.DAT.tmp",
                                        "set magvar 2", "set oat -20", "click POS",
                                        "set magvar 3", "repeat WPT_INC", "set magvar 4",
                                        "tick 1"}));
}

// Every variable line names its variable, with `set` where a figure in the person's units gives
// the host's bits and with `token` and a comment where none does; either way the replay sets
// exactly the bits the session set.
TEST_F(RecorderTest, VariableLinesNameTheirVariableAndReadBackBitForBit) {
    // Adding one to the bit pattern gives the next double above LatitudeUnits(70), a value no
    // written degree figure reproduces, so it is expected as a token line.
    const double off_figures = std::bit_cast<double>(
        std::bit_cast<std::uint64_t>(LatitudeUnits(70)) + 1);   // between two degree figures
    // Every set is followed by a cycle, so each one is written. Latitude appears twice, which
    // shows that one variable can get a set line and later a token line.
    const std::vector<std::pair<std::uint32_t, double>> sets = {
        {TOKEN_LATITUDE, LatitudeUnits(47.35)},  {TOKEN_LONGITUDE, LongitudeUnits(-122.45)},
        {TOKEN_GROUND_SPEED, MetresPerSecond(451.25)}, {TOKEN_MACH, MachUnits(0.7812)},
        {TOKEN_OAT, kNegativeNan},               {TOKEN_WIND_SPEED, kNanWithPayload},
        {TOKEN_MAGVAR, -0.0},                    {TOKEN_LATITUDE, off_figures},
        {TOKEN_AP_HEADING, 1},                   {4242, 0.5},
    };
    {
        SessionRecorder recorder("s.scn");
        for (const auto& [token, value] : sets) {
            recorder.SetVariable(token, value);
            recorder.Cycle();
        }
    }
    const std::string text = ReadText("s.scn");
    // The set lines are gathered before the token lines, so the expected list ends with both token
    // lines even though the 4242 set came after ap_hdg.
    std::vector<std::string> lines = LinesStartingWith(text, "set ");
    for (const std::string& line : LinesStartingWith(text, "token ")) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "set lat 47.35", "set lon -122.45", "set gs 451.25", "set mach 0.7812",
                         "set oat -nan", "set wind_speed nan(0x8000000000001)", "set magvar -0",
                         "set ap_hdg 1", "token 71 7779138.888990001  # lat, about 70",
                         "token 4242 0.5  # a variable the unit does not read"}));

    // The parser reads the file back, and its sets are compared with the sets made as pairs of
    // token and bit pattern, in order; comparing doubles would miss -0 and NaN payloads.
    std::vector<std::pair<std::uint32_t, std::uint64_t>> replayed;
    for (const scenario::Step& step : ReadScenarioFile("s.scn").steps) {
        if (const auto* set = std::get_if<scenario::SetVariable>(&step.command)) {
            replayed.emplace_back(set->token, std::bit_cast<std::uint64_t>(set->value));
        }
    }
    std::vector<std::pair<std::uint32_t, std::uint64_t>> recorded;
    for (const auto& [token, value] : sets) {
        recorded.emplace_back(token, std::bit_cast<std::uint64_t>(value));
    }
    EXPECT_EQ(replayed, recorded);
}

TEST_F(RecorderTest, CyclesCollapseIntoATickLineOnDiskAfterEachCycle) {
    // The recorder gets an absolute path here, while ReadText uses the relative name for the same
    // file.
    SessionRecorder recorder(dir_.path() / "s.scn");
    for (int i = 1; i <= 12; ++i) {
        recorder.Cycle();
        // The file is read while the recorder is alive, and after each cycle it must end in the
        // current count. Consecutive cycles therefore grow one tick line instead of adding lines.
        EXPECT_TRUE(ReadText("s.scn").ends_with("\ntick " + std::to_string(i) + "\n")) << i;
    }
    recorder.Click(PixelPoint{250, 75});
    recorder.Cycle();
    recorder.SetVariable(TOKEN_LATITUDE, LatitudeUnits(47.5));
    recorder.Cycle();
    recorder.Cycle();
    const std::vector<std::string> lines = CommandLines(ReadText("s.scn"));
    // These are the last five command lines: the twelve cycles stay as tick 12, and each click or
    // set starts a new count at 1.
    const std::vector<std::string> session(lines.end() - 5, lines.end());
    EXPECT_EQ(session, (std::vector<std::string>{"tick 12", "click 250 75", "tick 1",
                                                 "set lat 47.5", "tick 2"}));
}

TEST_F(RecorderTest, RepeatsOnlyWhereTheHostCallsAgain) {
    {
        SessionRecorder recorder("s.scn");
        recorder.Repeat(*ControlCentre("WPT_INC"));
        recorder.Repeat(PixelPoint{139, 165});   // inside WPT INC's area, off its centre
        recorder.Repeat(*ControlCentre("HOLD"));
        recorder.Repeat(PixelPoint{250, 75});
    }
    // Only the first two calls give lines, and both name the control: the point inside WPT_INC's
    // area but off its centre is written as WPT_INC, while HOLD and the point 250,75 give no
    // repeat line.
    EXPECT_EQ(LinesStartingWith(ReadText("s.scn"), "repeat"),
              (std::vector<std::string>{"repeat WPT_INC", "repeat WPT_INC"}));
}

struct StartCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;   // in the working directory
    std::vector<std::string> removed;                        // names recorded as absent
};

// Each of the four names gets a remove line when no file of that exact name exists. The third row
// expects no remove line for WAYPOINTS.DAT or PLAN.PLN when only other letter cases of them exist,
// and it expects those files, the empty one and the left-over .tmp all recorded byte for byte.
const StartCase kStartCases[] = {
    {"no_files", {}, {"WAYPOINTS.DAT", "PLAN.PLN", "WPOINTS.TMP", "WAYPOINTS.DAT.tmp"}},
    {"waypoints_crlf_and_plan_without_line_end",
     {{"WAYPOINTS.DAT", "1 0.1 0.2\r\n"}, {"PLAN.PLN", "[flightplan]\nwaypoint.0=A"}},
     {"WPOINTS.TMP", "WAYPOINTS.DAT.tmp"}},
    {"other_spellings_and_left_overs",
     {{"waypoints.DAT", "1 0.1 0.2\n"}, {"WAYPOINTS.dat", "\xB0\r\n"},
      {"plan.pln", ""}, {"WAYPOINTS.DAT.tmp", "half"}},
     {"WPOINTS.TMP"}},
};

class StartFilesTest : public testing::TestWithParam<StartCase> {
protected:
    WorkDirectory dir_;
};

TEST_P(StartFilesTest, AreWrittenByteForByte) {
    // unrelated.txt is in no expected list, so the recording must copy only the unit's files.
    WriteText("unrelated.txt", "not the unit's");
    for (const auto& [name, bytes] : GetParam().files) WriteText(name, bytes);
    { SessionRecorder recorder(dir_.path() / "s.scn"); }
    const scenario::Scenario recorded = ReadScenarioFile(dir_.path() / "s.scn");
    std::vector<std::pair<std::string, std::string>> written;
    std::vector<std::string> removed;
    for (const scenario::Step& step : recorded.steps) {
        if (const auto* write = std::get_if<scenario::WriteFile>(&step.command)) {
            written.emplace_back(write->name, write->contents);
        } else if (const auto* remove = std::get_if<scenario::RemoveFile>(&step.command)) {
            removed.push_back(remove->name);
        }
    }
    // The written files are compared after sorting, so their order in the recording is not
    // checked, while the removed names must come in the listed order.
    auto files = GetParam().files;
    std::sort(files.begin(), files.end());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, files);
    EXPECT_EQ(removed, GetParam().removed);
}

INSTANTIATE_TEST_SUITE_P(Directories, StartFilesTest, testing::ValuesIn(kStartCases),
                         CaseName());

TEST_F(RecorderTest, NotesAReadOnlyStartingFile) {
    WriteText("WAYPOINTS.DAT", "1 0.1 0.2\n");
    // Removing owner write makes the starting file read-only while the recorder starts; the
    // permission is given back before the check.
    fs::permissions("WAYPOINTS.DAT", fs::perms::owner_write, fs::perm_options::remove);
    { SessionRecorder recorder("s.scn"); }
    fs::permissions("WAYPOINTS.DAT", fs::perms::owner_write, fs::perm_options::add);
    EXPECT_NE(ReadText("s.scn").find("# WAYPOINTS.DAT was read-only"), std::string::npos);
}

TEST_F(RecorderTest, HeadingCarriesTheDescriptionAndTheSoundMode) {
    {
        RecordOptions options;
        // The second description line holds a newline, and the expected text has it written as a
        // space, so the line stays a single comment line.
        options.description = {"flown by hand", "two\nlines"};
        options.sound_mode = FSSOUND_NO_PLAY;
        SessionRecorder recorder("s.scn", options);
    }
    const std::string text = ReadText("s.scn");
    EXPECT_NE(text.find("\n# flown by hand\n# two lines\n"), std::string::npos) << text;
    // The sound line must be the first command line, ahead of the remove and write lines for the
    // starting files.
    EXPECT_EQ(CommandLines(text).at(0), "sound noplay");
}

TEST_F(RecorderTest, AnUnwritablePathIsRefusedAtTheStart) {
    const fs::path path = dir_.path() / "no_such_folder" / "s.scn";
    // The folder does not exist, so the constructor itself must throw RecordError instead of
    // failing at a later write.
    try {
        SessionRecorder recorder(path);
        FAIL() << "a recorder was made at " << path;
    } catch (const RecordError& error) {
        // rfind with position 0 returns 0 only when the message begins with the path and the fixed
        // text.
        EXPECT_EQ(std::string(error.what()).rfind(path.string() + ": cannot write the recording: ",
                                                  0),
                  0u)
            << error.what();
    }
}

TEST_F(RecorderTest, ASessionCutShortKeepsItsStepsAndSaysSo) {
    {
        // The recorder is destroyed without any expectations after a click that no cycle follows.
        // The click must still be written, followed by the closing note.
        SessionRecorder recorder("s.scn");
        recorder.SetVariable(TOKEN_MAIN_POWER, 1);
        recorder.Cycle();
        recorder.Click(*ControlCentre("POS"));
    }
    const std::string text = ReadText("s.scn");
    EXPECT_TRUE(text.ends_with("set main 1\ntick 1\nclick POS\n"
                               "# The session ended here without its expectations.\n"))
        << text;
}

TEST_F(RecorderTest, CallsAfterFinishAreRefused) {
    // RecordedSession pairs a recorder with a host. After Finish, both a further recorder call and
    // a second Finish must throw logic_error.
    RecordedSession session(dir_.path() / "s.scn");
    session.Cycles(1);
    session.Finish();
    EXPECT_THROW(session.recorder().Cycle(), std::logic_error);
    EXPECT_THROW(session.Finish(), std::logic_error);
}

// Finish checks the host against what was recorded, so a window that forgot to record a step
// hears of it instead of leaving a recording that fails on replay.
TEST_F(RecorderTest, FinishRefusesAHostThatRanUnrecordedCycles) {
    RecordedSession session(dir_.path() / "s.scn");
    session.Cycles(3);
    // Cycling the host directly goes around the recorder, which leaves the host one cycle ahead of
    // the recording.
    session.host().Cycle();
    try {
        session.Finish();
        FAIL() << "Finish took a host that ran a cycle more";
    } catch (const RecordError& error) {
        EXPECT_NE(std::string(error.what()).find("the host has run 4 cycles, the recording 3"),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(RecorderTest, FinishRefusesAHostWithAnUnrecordedVariableChange) {
    RecordedSession session(dir_.path() / "s.scn");
    session.Set(TOKEN_GROUND_SPEED, 231.5);
    session.Cycles(1);
    // Changing the variable on the host alone leaves it differing from the last recorded value;
    // the message shows both values.
    session.host().variables().Set(TOKEN_GROUND_SPEED, 232.0);
    try {
        session.Finish();
        FAIL() << "Finish took a host with another ground speed";
    } catch (const RecordError& error) {
        EXPECT_NE(std::string(error.what())
                      .find("host variable 832 holds 232, the recording 231.5"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
