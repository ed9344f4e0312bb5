// How a scenario line splits into words, and how quoted texts become code page 1252 bytes.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "panelhost/drawing/code_page.h"
#include "panelhost/scenario/scenario_parser.h"
#include "tests/support/case_name.h"

namespace {

struct SplitCase {
    const char* name;
    const char* line;
    std::vector<std::string> words;
};

// Blanks and tabs separate words. A "#" outside quotes starts a comment, but inside quotes it is
// text. A backslash escapes a quote or a backslash. An empty quoted word is still a word, and a
// comment-only line gives no words.
const SplitCase kSplitCases[] = {
    {"blanks_and_tabs", "  click\t HOLD  ", {"click", "HOLD"}},
    {"comment_after_words", "tick 5 # five cycles", {"tick", "5"}},
    {"quoted_blank_text", "expect text left \"         \"", {"expect", "text", "left", "         "}},
    {"hash_inside_quotes", "expect text wpt \"#1\" # note", {"expect", "text", "wpt", "#1"}},
    {"escaped_quote_and_backslash", R"(x "a\"b\\c")", {"x", "a\"b\\c"}},
    {"empty_quoted_word", "x \"\"", {"x", ""}},
    {"comment_only", "   # nothing", {}},
};

class SplitWordsTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitWordsTest, GivesTheWords) {
    EXPECT_EQ(SplitWords(GetParam().line), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(Lines, SplitWordsTest, testing::ValuesIn(kSplitCases), CaseName());

TEST(SplitWords, RefusesMalformedQuotes) {
    // Refused, in order: an unclosed quote, a backslash before another character, text directly
    // after a closing quote, and a quote opening in the middle of a word.
    for (const char* line : {"x \"open", R"(x "a\b")", "x \"a\"b", "x a\"b\""}) {
        EXPECT_THROW(SplitWords(line), std::invalid_argument) << line;
    }
}

TEST(CodePage, DegreeSignAndEuroBothWays) {
    // The degree sign is 0xB0 and the euro 0x80 in code page 1252. Conversion gives nothing for a
    // cut-short UTF-8 sequence or for a character the code page lacks.
    EXPECT_EQ(Utf8ToCodePage1252(" 47°26.98"), std::string(" 47\xB0" "26.98"));
    EXPECT_EQ(Utf8ToCodePage1252("€"), std::string("\x80"));
    EXPECT_EQ(CodePage1252ToUtf8("122\xB0" "18.50"), "122°18.50");
    EXPECT_FALSE(Utf8ToCodePage1252("\xE2\x82"));          // cut short
    EXPECT_FALSE(Utf8ToCodePage1252("\xE6\x97\xA5"));      // a character the code page lacks
}

TEST(ScenarioParse, ErrorsNameFileAndLine) {
    // Returns the ScenarioSyntaxError text, or "no error" when parsing succeeds.
    const auto message = [](const char* text) {
        try {
            ParseScenario(text, "s.scn");
        } catch (const ScenarioSyntaxError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message("tick\n\n  tick x\n"),
              "s.scn:3: N must be a whole number from 0 to 100000000, got \"x\"");
    EXPECT_EQ(message("remove ..\n"), "s.scn:1: \"..\" is not a plain file name in the working directory");
    EXPECT_EQ(message("snapshot sub/p.png\n"),
              "s.scn:1: \"sub/p.png\" is not a plain file name in the working directory");
    EXPECT_EQ(message("write A\r\nx\r\nend\r\nexpect text up \"1\"\r\n"),
              "s.scn:4: unknown display \"up\" (left, right, wpt, north, south, west, east)");
    // The picture is PNG whatever the name says, so another name is refused.
    EXPECT_EQ(message("tick\nsnapshot pic.jpg\n"),
              "s.scn:2: snapshot writes a PNG picture: its file name must end in .png, got "
              "\"pic.jpg\"");
    // "png" without a dot is refused: the name must end in ".png", not merely contain those
    // letters.
    EXPECT_EQ(message("snapshot png\n").substr(0, 40), "s.scn:1: snapshot writes a PNG picture: ");
}

TEST(ScenarioParse, SnapshotTakesAnyCaseOfPng) {
    // The suffix is compared without regard to case, and the name is kept as given.
    for (const char* name : {"panel.png", "PANEL.PNG", "p.Png"}) {
        const auto scenario = ParseScenario(std::string("snapshot ") + name + "\n", "s");
        EXPECT_EQ(std::get<scenario::Snapshot>(scenario.steps.at(0).command).name, name);
    }
}

TEST(ScenarioParse, BlocksKeepTheirLinesAsTheyStand) {
    // The options "crlf noeol" join the block's lines with CRLF and add no final line end. Comment
    // and blank lines inside a block are kept as contents. A block with no lines gives empty
    // contents.
    const auto scenario = ParseScenario(
        "write A crlf noeol\n# kept\n\n\"q\"  x\nend\nwrite B\nend\nexpect file C\none\nend\n", "s");
    ASSERT_EQ(scenario.steps.size(), 3u);
    EXPECT_EQ(std::get<scenario::WriteFile>(scenario.steps[0].command).contents,
              "# kept\r\n\r\n\"q\"  x");
    EXPECT_EQ(std::get<scenario::WriteFile>(scenario.steps[1].command).contents, "");
    EXPECT_EQ(std::get<scenario::ExpectFile>(scenario.steps[2].command).contents, "one\n");
    // A block step takes the line number of its head line, here "expect file C".
    EXPECT_EQ(scenario.steps[2].line, 8);
}

}  // namespace

namespace {

// The values a host can hand over beyond decimal numbers reach the variable as they are, a NaN
// with its sign and fraction bits; other words stay refused.
TEST(ScenarioParse, SetAndTokenTakeNansAndInfinities) {
    // Parses the line and returns the first step's value as its raw 64 bits.
    const auto bits = [](const char* line) {
        const auto scenario = ParseScenario(line, "s");
        return std::bit_cast<std::uint64_t>(
            std::get<scenario::SetVariable>(scenario.steps.at(0).command).value);
    };
    // A plain "nan" is the quiet NaN with a clear sign bit.
    EXPECT_EQ(bits("token 832 nan\n"), 0x7FF8000000000000u);
    // x86 makes this one of 0/0; a host may hand it over as it is.
    EXPECT_EQ(bits("token 832 -nan\n"), 0xFFF8000000000000u);
    // nan(0x…) gives the 52 fraction bits exactly. 0x1 yields a NaN with the quiet bit clear, kept
    // as given, and 0x8000DEADBEEF0 sets the quiet bit plus a payload.
    EXPECT_EQ(bits("token 832 nan(0x1)\n"), 0x7FF0000000000001u);
    EXPECT_EQ(bits("token 832 -nan(0xfffffffffffff)\n"), 0xFFFFFFFFFFFFFFFFu);
    EXPECT_EQ(bits("token 832 nan(0x8000DEADBEEF0)\n"), 0x7FF8000DEADBEEF0u);
    EXPECT_TRUE(std::isnan(std::bit_cast<double>(bits("set lat -nan\n"))));
    EXPECT_EQ(bits("token 832 inf\n"), std::bit_cast<std::uint64_t>(HUGE_VAL));
    EXPECT_EQ(bits("token 832 -inf\n"), std::bit_cast<std::uint64_t>(-HUGE_VAL));
    EXPECT_EQ(bits("set gs -inf\n"), std::bit_cast<std::uint64_t>(-HUGE_VAL));
    // Refused: capitalised NaN, "infinity", a plus sign, a decimal that overflows (1e999), missing
    // or empty hex digits, a zero fraction, a fraction wider than 52 bits, a bad digit, an
    // unclosed parenthesis, and a sign inside the parentheses.
    for (const char* line :
         {"set lat NaN\n", "token 832 infinity\n", "token 832 +inf\n", "set gs 1e999\n",
          "set gs nan1\n", "token 1 +nan\n", "token 1 --nan\n", "token 1 nan()\n",
          "token 1 nan(1)\n", "token 1 nan(0x)\n", "token 1 nan(0x0)\n",
          "token 1 nan(0x10000000000000)\n", "token 1 nan(0x1g)\n", "token 1 nan(0x1\n",
          "token 1 -nan(-0x1)\n"}) {
        EXPECT_THROW(ParseScenario(line, "s"), ScenarioSyntaxError) << line;
    }
}

}  // namespace
