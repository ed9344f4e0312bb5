// The window's layout: the scale it opens at for a display, the layout of a window of any
// size, and window points taken to face points.
#include <gtest/gtest.h>

#include <string>

#include "panelhost/commands/window/window_layout.h"
#include "tests/support/case_name.h"

using namespace window;

namespace {

// Expected scale for a display's usable bounds, with 0 when not even the 1x window fits.
struct DisplayCase {
    const char* name;
    int width;    // the display's usable bounds
    int height;
    int scale;    // 0: not even 1x fits
};

class ScaleChoice : public testing::TestWithParam<DisplayCase> {};

// The opening window at scale s is 670x356 at 1x and 1340x712 at 2x, so 640x480 gives 0. At 3x the
// face is 1050x960 with a square map and a 108 strip, which makes 2010x1068. That is why 1920x1080
// stays at 2 while 2560x1440 gets 3.
TEST_P(ScaleChoice, IsTheLargestWhoseWindowFitsTheUsableBounds) {
    const DisplayCase& c = GetParam();
    EXPECT_EQ(LargestScaleFitting(c.width, c.height), c.scale);
}

// A display of 1340x711 is one row short of the 2x window, so it falls back to 1. Even 8000x5000
// gets no scale above 4.
INSTANTIATE_TEST_SUITE_P(Displays, ScaleChoice,
                         testing::Values(DisplayCase{"vga_640x480", 640, 480, 0},
                                         DisplayCase{"small_800x600", 800, 600, 1},
                                         DisplayCase{"sxga_1280x1024", 1280, 1024, 1},
                                         // 1340x712 fits to the pixel.
                                         DisplayCase{"laptop_1366x740", 1366, 740, 2},
                                         DisplayCase{"exactly_2x", 1340, 712, 2},
                                         DisplayCase{"a_pixel_short_of_2x", 1340, 711, 1},
                                         DisplayCase{"wide_1600x1000", 1600, 1000, 2},
                                         DisplayCase{"uxga_1600x1200", 1600, 1200, 2},
                                         DisplayCase{"full_hd_1920x1080", 1920, 1080, 2},
                                         DisplayCase{"qhd_2560x1440", 2560, 1440, 3},
                                         DisplayCase{"uhd_3840x2160", 3840, 2160, 4},
                                         DisplayCase{"beyond_4x", 8000, 5000, 4}),
                         CaseName());

// The expected scale, and the face, map and strip boxes as x, y, width and height.
struct SizeCase {
    const char* name;
    int width;
    int height;
    int scale;
    PixelBox face;
    PixelBox map;
    PixelBox strip;
};

class WindowSize : public testing::TestWithParam<SizeCase> {};

TEST_P(WindowSize, GivesTheFaceTheLargestScaleThatFitsAndTheMapTheRest) {
    const SizeCase& c = GetParam();
    const WindowLayout layout = LayoutForWindow(c.width, c.height);
    EXPECT_EQ(layout.scale, c.scale);
    // Compares all four fields of a box; text prints the box that was actually laid out when a
    // check fails.
    const auto same = [](const PixelBox& a, const PixelBox& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    };
    const auto text = [](const PixelBox& b) {
        return std::to_string(b.x) + "," + std::to_string(b.y) + " " + std::to_string(b.width) +
               "x" + std::to_string(b.height);
    };
    EXPECT_TRUE(same(layout.face, c.face)) << "face " << text(layout.face);
    EXPECT_TRUE(same(layout.map, c.map)) << "map " << text(layout.map);
    EXPECT_TRUE(same(layout.strip, c.strip)) << "strip " << text(layout.strip);
    EXPECT_EQ(layout.width, c.width);
    EXPECT_EQ(layout.height, c.height);
}

// The face is 350x320 times the scale, the strip 36 times the scale, and the map takes the rest.
// At 1019 wide, 2x would need 700 of face and 320 of map, so the layout drops to 1x. There the map
// is 669 wide and runs down to the strip at 712-36=676. At 1600x1200, 4x would need 1400+320 of
// width, so 3x is used, leaving a map 550 wide and 1092 tall.
INSTANTIATE_TEST_SUITE_P(
    Sizes, WindowSize,
    testing::Values(
        SizeCase{"opening_at_1x", 670, 356, 1, {0, 0, 350, 320}, {350, 0, 320, 320},
                 {0, 320, 670, 36}},
        SizeCase{"opening_at_2x", 1340, 712, 2, {0, 0, 700, 640}, {700, 0, 640, 640},
                 {0, 640, 1340, 72}},
        // 2x needs 700 pixels of face and 320 of map.
        SizeCase{"a_pixel_too_narrow_for_2x", 1019, 712, 1, {0, 0, 350, 320},
                 {350, 0, 669, 676}, {0, 676, 1019, 36}},
        SizeCase{"just_wide_enough_for_2x", 1020, 712, 2, {0, 0, 700, 640}, {700, 0, 320, 640},
                 {0, 640, 1020, 72}},
        SizeCase{"a_pixel_too_low_for_2x", 1600, 711, 1, {0, 0, 350, 320}, {350, 0, 1250, 675},
                 {0, 675, 1600, 36}},
        SizeCase{"maximised_on_1600x1200", 1600, 1200, 3, {0, 0, 1050, 960},
                 {1050, 0, 550, 1092}, {0, 1092, 1600, 108}},
        SizeCase{"larger_than_4x_needs", 4000, 3000, 4, {0, 0, 1400, 1280},
                 {1400, 0, 2600, 2856}, {0, 2856, 4000, 144}},
        // Below the smallest size a window manager may still make it: 1x, clipped.
        SizeCase{"smaller_than_the_smallest", 400, 300, 1, {0, 0, 350, 320}, {350, 0, 50, 320},
                 {0, 320, 400, 36}}),
    CaseName());

// At each opening size the layout comes back at that same scale, with a map as wide as the face is
// tall. The smallest window leaves the map exactly its minimum width, and the strip ends on the
// window's last row.
TEST(WindowLayout, OpeningSizeAndSmallestWindowLayOutAsTheyAreMeant) {
    for (int scale = 1; scale <= kMaxScale; ++scale) {
        const PixelSize size = OpeningSize(scale);
        const WindowLayout layout = LayoutForWindow(size.width, size.height);
        EXPECT_EQ(layout.scale, scale);
        EXPECT_EQ(layout.map.width, layout.face.height) << "a square map at " << scale << "x";
    }
    const PixelSize smallest = SmallestWindow();
    EXPECT_EQ(LayoutForWindow(smallest.width, smallest.height).map.width, kMinMapWidth);
    EXPECT_EQ(LayoutForWindow(smallest.width, smallest.height).strip.y +
                  LayoutForWindow(smallest.width, smallest.height).strip.height,
              smallest.height);
}

// At 2x the face is 700 wide and the map 640, which together make the 1340-wide opening window.
TEST(WindowLayout, MapBesideTheFaceAndStripUnderBoth) {
    const WindowLayout layout = LayoutAtScale(2);
    EXPECT_EQ(layout.face.width, 700);
    EXPECT_EQ(layout.face.height, 640);
    EXPECT_EQ(layout.map.x, 700);
    EXPECT_EQ(layout.map.width, 640);
    EXPECT_EQ(layout.strip.y, 640);
    EXPECT_EQ(layout.width, 1340);
    EXPECT_EQ(layout.height, layout.strip.y + layout.strip.height);
}

// When on_face is false, face_x and face_y are not checked.
struct PointCase {
    const char* name;
    int scale;
    int x;
    int y;
    bool on_face;
    int face_x;
    int face_y;
};

class FacePoints : public testing::TestWithParam<PointCase> {};

// Face coordinates are truncated quotients. At 2x, 47,121 gives 23,60, and at 3x, 1049,959 gives
// the face's last pixel, 349,319.
TEST_P(FacePoints, AreWindowPixelsDividedByTheScale) {
    const PointCase& c = GetParam();
    PixelPoint point{-1, -1};
    // FacePoint returns whether the window pixel lies on the face; point is read only when it
    // does.
    EXPECT_EQ(FacePoint(LayoutAtScale(c.scale), c.x, c.y, point), c.on_face);
    if (c.on_face) {
        EXPECT_EQ(point.x, c.face_x);
        EXPECT_EQ(point.y, c.face_y);
    }
}

// At 1x, x 350 is the map's first column. At 2x, y 640 is the strip's first row. x -1 lies left of
// the window, so none of these is on the face.
INSTANTIATE_TEST_SUITE_P(
    Points, FacePoints,
    testing::Values(PointCase{"origin", 2, 0, 0, true, 0, 0},
                    PointCase{"odd_pixel_at_2x", 2, 47, 121, true, 23, 60},
                    PointCase{"last_face_pixel_at_3x", 3, 1049, 959, true, 349, 319},
                    PointCase{"first_map_pixel", 1, 350, 10, false, 0, 0},
                    PointCase{"status_strip", 2, 10, 640, false, 0, 0},
                    PointCase{"left_of_window", 1, -1, 5, false, 0, 0}),
    CaseName());

}  // namespace
