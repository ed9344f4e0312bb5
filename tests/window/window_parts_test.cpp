// The window's small clocks and names: the strip message that fades, the held button's repeat
// clock, and the numbered pictures of F12 that never take an existing file's place.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "panelhost/commands/window/hold_repeat.h"
#include "panelhost/commands/window/picture_names.h"
#include "panelhost/commands/window/strip_message.h"
#include "tests/support/case_name.h"
#include "tests/support/file_bytes.h"

namespace fs = std::filesystem;
using namespace window;

namespace {

struct FadeCase {
    const char* name;
    double age_s;          // since the message was said
    double opacity;
    std::optional<double> to_change_s;
};

class MessageFade : public testing::TestWithParam<FadeCase> {};

TEST_P(MessageFade, ShowsForSecondsThenFadesAway) {
    const FadeCase& c = GetParam();
    StripMessage message;
    message.Say("saved window-001.png", 100);
    EXPECT_NEAR(message.Opacity(100 + c.age_s), c.opacity, 1e-9);
    EXPECT_EQ(message.SecondsToChange(100 + c.age_s).has_value(), c.to_change_s.has_value());
    if (c.to_change_s) {
        EXPECT_NEAR(*message.SecondsToChange(100 + c.age_s), *c.to_change_s, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ages, MessageFade,
    testing::Values(FadeCase{"just_said", 0, 1, 4}, FadeCase{"shown", 3, 1, 1},
                    FadeCase{"fading_starts", 4, 1, 0}, FadeCase{"half_faded", 4.5, 0.5, 0},
                    FadeCase{"gone", 5, 0, std::nullopt},
                    FadeCase{"long_gone", 60, 0, std::nullopt}),
    CaseName());

TEST(MessageFade, ANewMessageShowsInFullAgainAndNoMessageShowsNothing) {
    StripMessage message;
    EXPECT_EQ(message.Opacity(0), 0);
    EXPECT_FALSE(message.SecondsToChange(0).has_value());
    message.Say("first", 0);
    message.Say("second", 4.5);
    EXPECT_EQ(message.text(), "second");
    EXPECT_EQ(message.Opacity(5), 1);
    message.Say("", 6);
    EXPECT_EQ(message.Opacity(6), 0);
}

// The calls a held button gets on the real-time clock, however many cycles run meanwhile.
TEST(HoldRepeat, CallsAgainOncePerRepeatPeriodOfRealTime) {
    constexpr double kPeriod = HoldRepeat::kRepeatSeconds;
    EXPECT_NEAR(kPeriod, 5.0 / 18, 1e-12);
    HoldRepeat hold;
    EXPECT_FALSE(hold.Take(0)) << "nothing is held";
    hold.Press(10);
    // Asked every 1/1152 s, as at 64x every cycle would: two seconds held call it again 7
    // times, at whole periods after the press.
    std::vector<double> calls;
    for (int i = 0; i <= 2 * 1152; ++i) {
        const double now = 10 + i / 1152.0;
        if (hold.Take(now)) calls.push_back(now - 10);
    }
    ASSERT_EQ(calls.size(), 7u);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // Each call comes at the first asking a period after the one before.
        const double periods = static_cast<double>(i + 1);
        EXPECT_GE(calls[i], periods * kPeriod - 1e-9) << "call " << i;
        EXPECT_LE(calls[i], periods * (kPeriod + 1.0 / 1152)) << "call " << i;
    }
    // Asked late, it calls once, and the next call is a whole period after that one.
    EXPECT_TRUE(hold.Take(20));
    EXPECT_FALSE(hold.Take(20 + kPeriod * 0.99));
    EXPECT_TRUE(hold.Take(20 + kPeriod));
    hold.Release();
    EXPECT_FALSE(hold.held());
    EXPECT_FALSE(hold.Take(30));
}

struct NameCase {
    const char* name;
    std::vector<std::string> names;   // in the directory
    const char* next;
};

class PictureName : public testing::TestWithParam<NameCase> {};

TEST_P(PictureName, FollowsTheHighestNumberedPicture) {
    EXPECT_EQ(NextPictureName(GetParam().names), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(
    Directories, PictureName,
    testing::Values(NameCase{"empty", {}, "window-001.png"},
                    NameCase{"the_first", {"window-001.png"}, "window-002.png"},
                    // A gap left by a deleted picture is not filled: the new one is the last.
                    NameCase{"after_a_gap", {"window-003.png", "window-001.png"}, "window-004.png"},
                    NameCase{"beyond_three_digits", {"window-999.png"}, "window-1000.png"},
                    NameCase{"unpadded", {"window-7.png"}, "window-008.png"},
                    NameCase{"other_files",
                             {"window.png", "window-abc.png", "window-002.png.part",
                              "window-.png", "WAYPOINTS.DAT", "xwindow-005.png",
                              "window-1234567890.png"},
                             "window-001.png"}),
    CaseName());

TEST(SaveNewPicture, WritesANewFileEachTimeAndNoneOverAnother) {
    const fs::path dir = fs::temp_directory_path() / ("pictures-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "window-002.png") << "keep";
    Picture picture(3, 2);
    EXPECT_EQ(SaveNewPicture(picture, dir), dir / "window-003.png");
    EXPECT_EQ(SaveNewPicture(picture, dir), dir / "window-004.png");
    EXPECT_EQ(FileText(dir / "window-002.png"), "keep");
    EXPECT_EQ(FileText(dir / "window-003.png").substr(1, 3), "PNG");
    EXPECT_EQ(FileText(dir / "window-004.png").substr(1, 3), "PNG");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3)
        << "a part file left behind";
    fs::remove_all(dir);
}

}  // namespace
