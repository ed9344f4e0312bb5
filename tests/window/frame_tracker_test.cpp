// Which parts of the window a frame draws again: each kind of change to what the window shows
// is drawn in its part, and a frame that shows nothing new draws nothing.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "panelhost/commands/window/frame_tracker.h"
#include "tests/support/case_name.h"

using namespace window;

namespace {

FrameShows AFrameShowing() {
    FrameShows shows;
    shows.width = 1340;
    shows.height = 712;
    shows.face = 7;
    shows.map = 3;
    shows.status = "00:10:00   1x   TAS 450";
    shows.message = "F1: keys";
    shows.message_opacity = 1;
    return shows;
}

struct ChangeCase {
    const char* name;
    std::function<void(FrameShows&)> before;   // what the frame drawn showed, from AFrameShowing()
    std::function<void(FrameShows&)> now;      // what the next frame shows, from the same
    bool whole;
    bool face;
    bool map;
    bool strip;
};

const std::vector<ChangeCase> kChangeCases = {
    {"nothing", {}, {}, false, false, false, false},
    {"face_painted_again", {}, [](FrameShows& s) { ++s.face; }, false, true, false, false},
    {"map_drawn_again", {}, [](FrameShows& s) { ++s.map; }, false, false, true, false},
    {"status_line", {}, [](FrameShows& s) { s.status = "00:10:01   1x   TAS 450"; },
     false, false, false, true},
    {"message_said", {}, [](FrameShows& s) { s.message = "saved window-001.png"; },
     false, false, false, true},
    {"message_fading", {}, [](FrameShows& s) { s.message_opacity = 0.5; },
     false, false, false, true},
    {"message_gone", {}, [](FrameShows& s) { s.message_opacity = 0; },
     false, false, false, true},
    // A message said and gone before it was drawn leaves the strip as it was.
    {"unseen_message", [](FrameShows& s) { s.message_opacity = 0; },
     [](FrameShows& s) { s.message_opacity = 0; s.message = "not shown"; },
     false, false, false, false},
    {"face_and_strip", {}, [](FrameShows& s) { ++s.face; s.status = "paused"; },
     false, true, false, true},
    {"width", {}, [](FrameShows& s) { s.width = 1100; }, true, false, false, false},
    {"height", {}, [](FrameShows& s) { s.height = 720; }, true, false, false, false},
    {"key_list_shown", {}, [](FrameShows& s) { s.help = true; }, true, false, false, false},
    {"key_list_gone", [](FrameShows& s) { s.help = true; }, {}, true, false, false, false},
    // Under the key list the face and the map do not show; the strip does.
    {"face_and_map_under_the_key_list", [](FrameShows& s) { s.help = true; },
     [](FrameShows& s) { s.help = true; ++s.face; ++s.map; }, false, false, false, false},
    {"strip_under_the_key_list", [](FrameShows& s) { s.help = true; },
     [](FrameShows& s) { s.help = true; s.status = "paused"; }, false, false, false, true},
};

class FrameChangesOf : public testing::TestWithParam<ChangeCase> {};

TEST_P(FrameChangesOf, DrawsThePartsThatShowIt) {
    const ChangeCase& c = GetParam();
    FrameShows before = AFrameShowing();
    if (c.before) c.before(before);
    FrameShows now = AFrameShowing();
    if (c.now) c.now(now);
    FrameTracker tracker;
    tracker.Drawn(before);
    const FrameChanges changes = tracker.Changes(now);
    EXPECT_EQ(changes.whole, c.whole);
    EXPECT_EQ(changes.face, c.face);
    EXPECT_EQ(changes.map, c.map);
    EXPECT_EQ(changes.strip, c.strip);
    EXPECT_EQ(changes.any(), c.whole || c.face || c.map || c.strip);
    // Once drawn, the same frame draws nothing again.
    tracker.Drawn(now);
    EXPECT_FALSE(tracker.Changes(now).any());
}

INSTANTIATE_TEST_SUITE_P(Shows, FrameChangesOf, testing::ValuesIn(kChangeCases), CaseName());

TEST(FrameTracker, DrawsTheFirstFrameAndOneAfterForgettingWhole) {
    FrameTracker tracker;
    EXPECT_TRUE(tracker.Changes(AFrameShowing()).whole);
    tracker.Drawn(AFrameShowing());
    EXPECT_FALSE(tracker.Changes(AFrameShowing()).any());
    tracker.Forget();
    EXPECT_TRUE(tracker.Changes(AFrameShowing()).whole);
}

}  // namespace
