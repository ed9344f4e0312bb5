// What the recorder writes reads back exactly: numbers bit for bit, display texts and files byte
// for byte; and the scenario commands that carry them: repeat, and the lf and hex blocks.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "host/host_units.h"
#include "host/panel_interface.h"
#include "panelhost/modulehost/mouse_areas.h"
#include "panelhost/scenario/scenario_parser.h"
#include "panelhost/scenario/scenario_writer.h"
#include "tests/support/case_name.h"

namespace {

using scenario::Command;

// Uses EXPECT, not ASSERT, so the test carries on; `at(0)` then throws if nothing was parsed.
Command OnlyCommand(const std::string& text) {
    const scenario::Scenario parsed = ParseScenario(text, "s.scn");
    EXPECT_EQ(parsed.steps.size(), 1u) << text;
    return parsed.steps.at(0).command;
}

// Returns the syntax error's text, or "no error" if the text parses.
std::string SyntaxError(const std::string& text) {
    try {
        ParseScenario(text, "s.scn");
    } catch (const ScenarioSyntaxError& error) {
        return error.what();
    }
    return "no error";
}

// --- Numbers ---------------------------------------------------------------------------------

struct NumberCase {
    const char* name;
    double value;
    const char* word;   // what the writer gives for it
};

// The writer gives the shortest decimal that reads back to the same bits, as 0.1 and the 16 digits
// of 1/3 show, and it keeps the sign of zero. A NaN prints its low 52 bits: 0x7FF8000000000001
// gives nan(0x8000000000001). The default quiet NaN, which has no payload beside the quiet bit,
// prints as "nan".
const NumberCase kNumberCases[] = {
    {"smallest_subnormal", std::numeric_limits<double>::denorm_min(), "5e-324"},
    {"negative_subnormal", -3 * std::numeric_limits<double>::denorm_min(), "-1.5e-323"},
    {"largest_subnormal", 2.2250738585072009e-308, "2.225073858507201e-308"},
    {"negative_zero", -0.0, "-0"},
    {"positive_zero", 0.0, "0"},
    {"ten_to_308", 1e308, "1e+308"},
    {"largest", std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    {"one_tenth", 0.1, "0.1"},
    {"one_third", 1.0 / 3.0, "0.3333333333333333"},
    {"latitude_units", 47.35 * 111130.555557, "5262031.80562395"},
    {"infinity", std::numeric_limits<double>::infinity(), "inf"},
    {"negative_infinity", -std::numeric_limits<double>::infinity(), "-inf"},
    // A NaN keeps its sign and its fraction bits (a payload beside the quiet bit, or none).
    {"nan", std::numeric_limits<double>::quiet_NaN(), "nan"},
    {"negative_nan", std::bit_cast<double>(0xFFF8000000000000), "-nan"},
    {"nan_with_payload", std::bit_cast<double>(0x7FF8000000000001), "nan(0x8000000000001)"},
    {"negative_nan_with_payload", std::bit_cast<double>(0xFFFC0000DEADBEEF),
     "-nan(0xc0000deadbeef)"},
    {"nan_of_all_ones", std::bit_cast<double>(0xFFFFFFFFFFFFFFFF), "-nan(0xfffffffffffff)"},
};

class ScenarioNumberTest : public testing::TestWithParam<NumberCase> {};

// Checks the word the writer gives, then feeds it back through a token line and compares the raw
// bits with the original.
TEST_P(ScenarioNumberTest, ReadsBackBitForBit) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(ScenarioNumber(c.value), c.word);
    const auto set = std::get<scenario::SetVariable>(
        OnlyCommand("token 71 " + ScenarioNumber(c.value) + "\n"));
    EXPECT_EQ(set.token, 71u);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(set.value), std::bit_cast<std::uint64_t>(c.value));
}

INSTANTIATE_TEST_SUITE_P(Values, ScenarioNumberTest, testing::ValuesIn(kNumberCases),
                         CaseName());

// --- Variable lines --------------------------------------------------------------------------

struct VariableCase {
    const char* name;
    std::uint32_t token;
    double value;   // in the host's units
    const char* line;
};

// Known variables are written as "set NAME value" in the figures a person reads, converted from
// the host's units. Tokens the unit does not read, and the tick, get a "token N value" line with a
// comment after two blanks.
const VariableCase kVariableCases[] = {
    {"flag", TOKEN_MAIN_POWER, 1, "set main 1"},
    {"degrees_as_they_are", TOKEN_MAGVAR, -0.0, "set magvar -0"},
    {"negative_nan", TOKEN_OAT, std::bit_cast<double>(0xFFF8000000000000), "set oat -nan"},
    {"latitude", TOKEN_LATITUDE, LatitudeUnits(47.35), "set lat 47.35"},
    {"longitude_west", TOKEN_LONGITUDE, LongitudeUnits(-122.45), "set lon -122.45"},
    {"longitude_east", TOKEN_LONGITUDE, LongitudeUnits(8.5), "set lon 8.5"},
    {"ground_speed", TOKEN_GROUND_SPEED, MetresPerSecond(450), "set gs 450"},
    {"mach", TOKEN_MACH, MachUnits(0.78), "set mach 0.78"},
    // One bit above 70 degrees: no figure in degrees converts to these bits, so the line gives
    // the token and names it.
    {"latitude_between_degree_figures", TOKEN_LATITUDE,
     std::bit_cast<double>(std::bit_cast<std::uint64_t>(LatitudeUnits(70)) + 1),
     "token 71 7779138.888990001  # lat, about 70"},
    {"latitude_nan_with_payload", TOKEN_LATITUDE, std::bit_cast<double>(0x7FF8000000000001),
     "set lat nan(0x8000000000001)"},
    {"tick", TOKEN_TICK, 5, "token 1 5  # the host's tick counter"},
    {"unknown_token", 999, 0.5, "token 999 0.5  # a variable the unit does not read"},
};

class VariableLineTest : public testing::TestWithParam<VariableCase> {};

// A person reads which variable each line sets; the replay sets the same bits.
TEST_P(VariableLineTest, NamesTheVariableAndReadsBackBitForBit) {
    const VariableCase& c = GetParam();
    // The line must read as given and parse back to the same token and the same bits.
    const std::string line = VariableLine(c.token, c.value);
    EXPECT_EQ(line, c.line);
    const auto set = std::get<scenario::SetVariable>(OnlyCommand(line + "\n"));
    EXPECT_EQ(set.token, c.token);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(set.value), std::bit_cast<std::uint64_t>(c.value));
}

INSTANTIATE_TEST_SUITE_P(Variables, VariableLineTest, testing::ValuesIn(kVariableCases),
                         CaseName());

// --- Display texts ---------------------------------------------------------------------------

struct TextCase {
    const char* name;
    std::string text;   // code page 1252
};

// The bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no code page 1252 character, yet they must still
// read back unchanged, as must quotes and backslashes.
const TextCase kTextCases[] = {
    {"degrees", " 47\xB0" "26.98"},
    {"quote_and_backslash", "a\"b\\c"},
    {"hash_and_blanks", "  #1  "},
    {"undefined_code_page_bytes", "\x81\x8D\x8F\x90\x9D"},
    {"euro_and_tab", "\x80\t-"},
    {"empty", ""},
};

class QuotedTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(QuotedTextTest, ReadsBackByteForByte) {
    // QuotedText gives the quoted form, and parsing it inside an expect text line must return the
    // original bytes.
    const auto quoted = QuotedText(GetParam().text);
    ASSERT_TRUE(quoted);
    const auto expect = std::get<scenario::ExpectText>(OnlyCommand("expect text left " + *quoted));
    EXPECT_EQ(expect.text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Texts, QuotedTextTest, testing::ValuesIn(kTextCases), CaseName());

TEST(QuotedText, ALineEndCannotBeQuoted) {
    // A scenario is read line by line, so text containing a line end has no quoted form.
    EXPECT_FALSE(QuotedText("a\nb"));
    EXPECT_FALSE(QuotedText("a\r"));
}

// --- File blocks -----------------------------------------------------------------------------

struct BlockCase {
    const char* name;
    std::string bytes;
    const char* first_line;   // the block's head line as written for "write F"
};

#if defined(_WIN32)
// A block head with no line-end option uses the system's line end. On Windows that is CRLF, so LF
// blocks need " lf"; elsewhere CRLF blocks need " crlf".
#define SYSTEM_LF_OPTION " lf"
#define SYSTEM_CRLF_OPTION ""
#else
#define SYSTEM_LF_OPTION ""
#define SYSTEM_CRLF_OPTION " crlf"
#endif

// Line-based blocks are written while every line ends the same way and is valid UTF-8. Mixed or
// lone CRs, a line reading "end" (which would close the block), NUL, code page or cut UTF-8 bytes,
// and all 256 bytes fall back to hex. Empty contents give a bare head line.
const BlockCase kBlockCases[] = {
    {"empty", "", "write F"},
    {"one_empty_line", "\n", "write F" SYSTEM_LF_OPTION},
    {"records_lf", "1 0.1 0.2\n2 0.3 0.4\n", "write F" SYSTEM_LF_OPTION},
    {"records_crlf", "1 0.1 0.2\r\n2 0.3 0.4\r\n", "write F" SYSTEM_CRLF_OPTION},
    {"no_final_line_end", "1 0.1 0.2\n2 0.3", "write F" SYSTEM_LF_OPTION " noeol"},
    {"crlf_no_final_line_end", "a\r\nb", "write F" SYSTEM_CRLF_OPTION " noeol"},
    {"blank_lines_and_trailing_blanks", "\n\n  x  \t\n\n", "write F" SYSTEM_LF_OPTION},
    {"comment_and_quote_lines", "# not a comment\n\"q\"\n", "write F" SYSTEM_LF_OPTION},
    {"utf8_degree_sign", "N47\xC2\xB0 26.98'\n", "write F" SYSTEM_LF_OPTION},
    {"mixed_line_ends", "a\r\nb\nc", "write F hex"},
    {"lone_carriage_return", "a\rb\n", "write F hex"},
    {"cr_before_crlf", "a\r\r\n", "write F hex"},
    {"a_line_reading_end", "x\nend\ny\n", "write F hex"},
    {"a_line_reading_end_with_blanks", " \tend \n", "write F hex"},
    {"code_page_degree_sign", "N47\xB0" "26.98\n", "write F hex"},
    {"nul_byte", std::string("a\0b\n", 4), "write F hex"},
    {"cut_utf8", "\xC2\n", "write F hex"},
    {"every_byte", [] {
         std::string all;
         // Every byte value from 0 to 255 once, in order.
         for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
         return all;
     }(), "write F hex"},
};

class FileBlockTest : public testing::TestWithParam<BlockCase> {};

TEST_P(FileBlockTest, WriteReadsBackByteForByte) {
    const std::string block = FileBlock("write F", GetParam().bytes);
    // The head line is everything up to the first line feed.
    EXPECT_EQ(block.substr(0, block.find('\n')), GetParam().first_line);
    const auto write = std::get<scenario::WriteFile>(OnlyCommand(block));
    EXPECT_EQ(write.contents, GetParam().bytes);
}

TEST_P(FileBlockTest, ExpectFileReadsBackByteForByte) {
    // The same blocks must also read back under "expect file".
    const std::string block = FileBlock("expect file F", GetParam().bytes);
    const auto expect = std::get<scenario::ExpectFile>(OnlyCommand(block));
    EXPECT_EQ(expect.contents, GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, FileBlockTest, testing::ValuesIn(kBlockCases), CaseName());

TEST(FileBlock, HexLinesHoldThirtyTwoBytes) {
    std::string expected = "write F hex\n";
    // The 70 bytes are written as lines of 32, 32 and 6 pairs, followed by "end".
    for (int count : {32, 32, 6}) {
        for (int i = 0; i < count; ++i) expected += "01";
        expected += '\n';
    }
    EXPECT_EQ(FileBlock("write F", std::string(70, '\x01')), expected + "end\n");
}

TEST(ScenarioParse, HexBlocksTakeBlanksAndEitherCase) {
    // A hex block ignores blanks, tabs and blank lines between pairs, and accepts digits in either
    // case.
    const auto write =
        std::get<scenario::WriteFile>(OnlyCommand("write F hex\n0d 0A\tfF\n\nb0\nend\n"));
    EXPECT_EQ(write.contents, "\r\n\xFF\xB0");
}

TEST(ScenarioParse, LfBlocksUseLineFeedsOnEverySystem) {
    // "lf" uses line feeds on every system; "noeol" leaves off the final line end.
    const auto write = std::get<scenario::WriteFile>(OnlyCommand("write F lf noeol\na\nb\nend\n"));
    EXPECT_EQ(write.contents, "a\nb");
}

struct BlockErrorCase {
    const char* name;
    const char* text;
    const char* message;
};

// A pair split by a blank is reported as the two characters "0 ". "hex" takes no other option. An
// unclosed block is reported at its head line, 1.
const BlockErrorCase kBlockErrorCases[] = {
    {"odd_digit", "write F hex\n0A\n0\nend\n",
     "s.scn:3: a hex block holds pairs of hexadecimal digits, got \"0\""},
    {"not_hex", "tick\nexpect file F hex\n0G\nend\n",
     "s.scn:3: a hex block holds pairs of hexadecimal digits, got \"0G\""},
    {"split_pair", "write F hex\n0 A\nend\n",
     "s.scn:2: a hex block holds pairs of hexadecimal digits, got \"0 \""},
    {"hex_with_noeol", "write F hex noeol\nend\n", "s.scn:1: hex takes no other option"},
    {"crlf_and_lf", "write F crlf lf\nend\n", "s.scn:1: crlf and lf exclude each other"},
    {"unknown_option", "write F cr\nend\n",
     "s.scn:1: unknown option \"cr\" (crlf, lf, noeol, hex)"},
    {"hex_unclosed", "write F hex\n00\n", "s.scn:1: no \"end\" line closes this block"},
};

class BlockErrorTest : public testing::TestWithParam<BlockErrorCase> {};

TEST_P(BlockErrorTest, NamesTheLine) {
    EXPECT_EQ(SyntaxError(GetParam().text), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Blocks, BlockErrorTest, testing::ValuesIn(kBlockErrorCases),
                         CaseName());

// --- repeat ----------------------------------------------------------------------------------

TEST(ScenarioParse, RepeatCallsTheHeldControlAtItsCentre) {
    // The click at 139,165 lands on WPT_INC, off its centre; the repeat still uses the control's
    // centre.
    const scenario::Scenario parsed = ParseScenario("click 139 165\nrepeat WPT_INC\n", "s.scn");
    const auto repeat = std::get<scenario::Repeat>(parsed.steps.at(1).command);
    EXPECT_EQ(repeat.point.x, ControlCentre("WPT_INC")->x);
    EXPECT_EQ(repeat.point.y, ControlCentre("WPT_INC")->y);
}

// A repeat is a call of a button still down: it needs a click on the control before it, with
// nothing between that lifts the button (another click, a press, which ends lifted).
struct HeldCase {
    const char* name;
    const char* text;
    const char* error;   // nullptr: the scenario is read
};

// Each error's "s.scn:N" prefix is joined to this text.
constexpr const char* kNotHeld =
    ": repeat WPT_INC: no button is held on WPT_INC (a repeat follows a click on it, with no "
    "other click or press between)";

// A held button survives ticks, sets and file blocks. Another click on any other point, or a
// press, lifts it.
const HeldCase kHeldCases[] = {
    {"nothing_clicked", "tick\nrepeat WPT_INC\n", "s.scn:2"},
    {"another_control_clicked", "click WPT_INC\nclick HOLD\nrepeat WPT_INC\n", "s.scn:3"},
    {"a_click_off_every_area", "click WPT_INC\nclick 250 75\nrepeat WPT_INC\n", "s.scn:3"},
    {"after_a_press", "press WPT_INC 10\nrepeat WPT_INC\n", "s.scn:2"},
    {"held_through_cycles_sets_and_files",
     "click WPT_INC\ntick\nset main 1\nrepeat WPT_INC\nwrite F\nend\ntick 3\nrepeat WPT_INC\n",
     nullptr},
    {"clicked_off_centre", "click 139 165\nrepeat WPT_INC\n", nullptr},
    {"clicked_again", "click WPT_INC\nclick WPT_INC\nrepeat WPT_INC\n", nullptr},
};

class RepeatHeldTest : public testing::TestWithParam<HeldCase> {};

TEST_P(RepeatHeldTest, NeedsTheButtonDown) {
    const HeldCase& c = GetParam();
    // A case with no error expects "no error"; otherwise the expected text is the file and line
    // plus kNotHeld.
    EXPECT_EQ(SyntaxError(c.text), c.error != nullptr ? c.error + std::string(kNotHeld)
                                                       : std::string("no error"));
}

INSTANTIATE_TEST_SUITE_P(Repeats, RepeatHeldTest, testing::ValuesIn(kHeldCases), CaseName());

TEST(ScenarioParse, RepeatRefusesControlsThatAreCalledOnce) {
    // Only WPT_INC repeats. A number is read as a control name, and an unknown control gets its
    // own message. Repeat takes exactly one word.
    EXPECT_EQ(SyntaxError("tick\nrepeat HOLD\n"),
              "s.scn:2: control \"HOLD\" is not called again while held (WPT_INC is)");
    EXPECT_EQ(SyntaxError("repeat 5\n"),
              "s.scn:1: control \"5\" is not called again while held (WPT_INC is)");
    EXPECT_EQ(SyntaxError("repeat UP\n").substr(0, 31), "s.scn:1: unknown control \"UP\" (");
    EXPECT_EQ(SyntaxError("repeat\n"), "s.scn:1: usage: repeat CONTROL");
    EXPECT_EQ(SyntaxError("repeat WPT_INC 3\n"), "s.scn:1: usage: repeat CONTROL");
}

TEST(ControlAt, FindsTheAreaAroundAPoint) {
    // Areas include their last column: x 167 is in MAN, 168 is not.
    EXPECT_EQ(ControlAt({167, 269}), "MAN");       // MAN's last column
    EXPECT_FALSE(ControlAt({168, 269}));           // one further: no area
    EXPECT_FALSE(ControlAt({250, 75}));            // the BAT lamp has none
    EXPECT_EQ(ControlAt({0, 278}), "PLAN");
    EXPECT_EQ(ControlAt(*ControlCentre("WPT_INC")), "WPT_INC");
    EXPECT_TRUE(ControlRepeats("WPT_INC"));
    EXPECT_FALSE(ControlRepeats("HOLD"));
    EXPECT_FALSE(ControlRepeats("UP"));
}

}  // namespace
