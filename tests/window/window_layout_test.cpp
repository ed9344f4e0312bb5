// The window's layout: the scale chosen for a display, and window points taken to face points.
#include <gtest/gtest.h>

#include "panelhost/commands/window/window_layout.h"
#include "tests/support/case_name.h"

using namespace window;

namespace {

struct DisplayCase {
    const char* name;
    int width;
    int height;
    int scale;
};

class ScaleChoice : public testing::TestWithParam<DisplayCase> {};

TEST_P(ScaleChoice, IsTheLargestThatFits) {
    const DisplayCase& c = GetParam();
    EXPECT_EQ(ScaleForDisplay(c.width, c.height), c.scale);
}

INSTANTIATE_TEST_SUITE_P(Displays, ScaleChoice,
                         testing::Values(DisplayCase{"small_800x600", 800, 600, 1},
                                         DisplayCase{"sxga_1280x1024", 1280, 1024, 1},
                                         DisplayCase{"uxga_1600x1200", 1600, 1200, 2},
                                         DisplayCase{"full_hd_1920x1080", 1920, 1080, 2},
                                         DisplayCase{"qhd_2560x1440", 2560, 1440, 3},
                                         DisplayCase{"uhd_3840x2160", 3840, 2160, 4}),
                         CaseName());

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

TEST_P(FacePoints, AreWindowPixelsDividedByTheScale) {
    const PointCase& c = GetParam();
    PixelPoint point{-1, -1};
    EXPECT_EQ(FacePoint(LayoutAtScale(c.scale), c.x, c.y, point), c.on_face);
    if (c.on_face) {
        EXPECT_EQ(point.x, c.face_x);
        EXPECT_EQ(point.y, c.face_y);
    }
}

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
