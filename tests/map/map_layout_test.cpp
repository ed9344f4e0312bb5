// The map's layout in pixels: where a grid line's label goes among boxes it must not cover,
// which waypoints share one place, and where a line leaves an area.
#include "panelhost/map/map_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "tests/support/case_name.h"

namespace {

using moving_map::Box;
using moving_map::MapView;
using moving_map::PixelPoint;

// Points from (x0, y0) to (x1, y1), 10 pixels apart.
std::vector<PixelPoint> Line(double x0, double y0, double x1, double y1) {
    // The step count is the length over 10, rounded: Line(100, 610, 100, -10) is 620 long, so 62
    // steps and 63 points, with both ends included.
    const int steps = static_cast<int>(std::lround(std::hypot(x1 - x0, y1 - y0) / 10));
    std::vector<PixelPoint> points;
    for (int i = 0; i <= steps; ++i) {
        points.push_back({x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps});
    }
    return points;
}

// The label text's width and font size, given directly so no text has to be measured; the placed
// box is padded from these.
constexpr double kWidth = 40;   // of the label
constexpr double kSize = 12;

// Each case gives the line, the title band and the taken boxes, and where the label's box lands. A
// label moved past a box touches it: the meridian's bottom goes to 550, the scale bar's top. The
// parallel's left goes to 302, two past the bar's right at 300. So touching edges do not count as
// overlap.
struct LabelCase {
    const char* name;
    std::vector<PixelPoint> line;
    double top;                          // the title band's height
    std::vector<Box> taken;
    std::optional<PixelPoint> left_bottom;   // of the label's box; empty: no label
};

// On an 800 x 600 map: a meridian coming up from below the bottom edge at x = 100, and a
// parallel coming in from the left at y = 580, both under the bottom-left corner where the scale
// bar lies.
const LabelCase kLabelCases[] = {
    {"meridian_labelled_where_it_comes_on", Line(100, 610, 100, -10), 0, {}, PixelPoint{102, 590}},
    {"meridian_label_moved_up_past_the_scale_bar", Line(100, 610, 100, -10), 0,
     {{0, 550, 300, 600}}, PixelPoint{102, 550}},
    {"meridian_label_moved_up_past_an_earlier_label", Line(100, 610, 100, -10), 0,
     {{90, 560, 160, 600}}, PixelPoint{102, 560}},
    {"meridian_from_the_top_labelled_below_the_title_band", Line(100, -10, 100, 610), 62, {},
     PixelPoint{102, 80}},
    {"parallel_label_moved_right_past_the_scale_bar", Line(-10, 580, 810, 580), 0,
     {{0, 550, 300, 600}}, PixelPoint{302, 580}},
    {"parallel_label_moved_past_the_scale_bar_and_the_legend", Line(-10, 580, 810, 580), 0,
     {{0, 550, 300, 600}, {296, 540, 420, 600}}, PixelPoint{422, 580}},
    {"no_room_anywhere_on_the_line", Line(100, 610, 100, -10), 0, {{0, 0, 800, 600}},
     std::nullopt},
    {"line_that_starts_on_the_map_has_no_label", Line(100, 300, 100, -10), 0, {}, std::nullopt},
};

class LineLabel : public testing::TestWithParam<LabelCase> {};

TEST_P(LineLabel, BesideTheLineOnTheMapAndClearOfEveryTakenBox) {
    const LabelCase& c = GetParam();
    MapView view;
    view.width = 800;
    view.height = 600;
    // Only the view's size matters here, since the line is already given in pixels.
    const std::optional<Box> box =
        moving_map::PlaceLineLabel(c.line, kWidth, kSize, view, c.top, c.taken);
    // A line that is already on the map where it starts gets no label, and neither does one where
    // every place is taken.
    ASSERT_EQ(box.has_value(), c.left_bottom.has_value());
    if (!box) return;
    EXPECT_DOUBLE_EQ(box->left, c.left_bottom->x);
    EXPECT_DOUBLE_EQ(box->bottom, c.left_bottom->y);
    // The box is the text padded by 4 across and 6 down, 44 by 18 here. That is how the title-band
    // case gets its bottom of 80: 62 plus 18.
    EXPECT_DOUBLE_EQ(box->right - box->left, kWidth + 4);
    EXPECT_DOUBLE_EQ(box->bottom - box->top, kSize + 6);
    EXPECT_GE(box->top, c.top);
    EXPECT_LE(box->bottom, view.height);
    for (const Box& other : c.taken) {
        EXPECT_FALSE(box->Overlaps(other)) << other.left << "," << other.top;
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, LineLabel, testing::ValuesIn(kLabelCases), CaseName());

// The expected groups list waypoint indices in order, and the groups come in the order their first
// waypoints appear in the route.
struct GroupCase {
    const char* name;
    std::vector<PixelPoint> points;
    std::vector<std::vector<int>> groups;
};

const GroupCase kGroupCases[] = {
    {"apart", {{100, 100}, {200, 100}, {300, 150}}, {{0}, {1}, {2}}},
    {"route_back_to_its_start", {{100, 100}, {200, 100}, {300, 150}, {100, 100}},
     {{0, 3}, {1}, {2}}},
    {"three_at_one_place_between_others", {{50, 50}, {90, 90}, {50, 50}, {10, 10}, {50, 50}},
     {{0, 2, 4}, {1}, {3}}},
    {"within_the_distance", {{100, 100}, {104, 103}}, {{0, 1}}},
    {"just_beyond_it", {{100, 100}, {105, 104}}, {{0}, {1}}},
};

class Grouping : public testing::TestWithParam<GroupCase> {};

TEST_P(Grouping, WaypointsWithinTheDistanceShareTheFirstOnesPlace) {
    const GroupCase& c = GetParam();
    // With 5.5 as the distance, (104, 103) lies 5 from (100, 100) and joins its group, while (105,
    // 104) lies about 6.4 away and stays apart.
    const std::vector<moving_map::WaypointGroup> groups = moving_map::GroupByPlace(c.points, 5.5);
    ASSERT_EQ(groups.size(), c.groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i].indices, c.groups[i]) << i;
        // A group sits at its first waypoint's place, not at a middle of its members.
        const PixelPoint first = c.points[static_cast<std::size_t>(c.groups[i].front())];
        EXPECT_EQ(groups[i].at.x, first.x) << i;
        EXPECT_EQ(groups[i].at.y, first.y) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Places, Grouping, testing::ValuesIn(kGroupCases), CaseName());

// dx and dy are the unit direction of the segment that crosses out. From (100, 100) to (220, -60)
// the step is (120, -160), 200 long, so (0.6, -0.8), and it meets the top edge y = 20 halfway
// along, at x = 160.
struct ExitCase {
    const char* name;
    std::vector<PixelPoint> line;
    std::optional<PixelPoint> at;   // empty: no crossing
    double dx;
    double dy;
};

// The area is (10, 20)-(210, 120).
const ExitCase kExitCases[] = {
    {"out_through_the_right", {{100, 50}, {300, 50}}, PixelPoint{210, 50}, 1, 0},
    {"out_through_the_top_on_a_slant", {{100, 100}, {220, -60}}, PixelPoint{160, 20}, 0.6, -0.8},
    {"out_through_the_left_after_some_steps_inside",
     {{200, 70}, {150, 70}, {100, 70}, {50, 70}, {0, 70}}, PixelPoint{10, 70}, -1, 0},
    {"in_from_outside_then_out_through_the_bottom", {{100, 0}, {100, 60}, {100, 200}},
     PixelPoint{100, 120}, 0, 1},
    {"stays_inside", {{50, 50}, {150, 90}}, std::nullopt, 0, 0},
    {"never_inside", {{-50, 50}, {-10, 300}}, std::nullopt, 0, 0},
};

class Exit : public testing::TestWithParam<ExitCase> {};

TEST_P(Exit, WhereTheLineFirstCrossesTheBorderOutward) {
    const ExitCase& c = GetParam();
    const std::optional<moving_map::EdgeCrossing> exit =
        moving_map::FirstExit(c.line, Box{10, 20, 210, 120});
    // Only outward crossings count: a line coming in from outside is found where it leaves, and a
    // line that stays in or never enters has none.
    ASSERT_EQ(exit.has_value(), c.at.has_value());
    if (!exit) return;
    EXPECT_NEAR(exit->at.x, c.at->x, 1e-9);
    EXPECT_NEAR(exit->at.y, c.at->y, 1e-9);
    EXPECT_NEAR(exit->dx, c.dx, 1e-9);
    EXPECT_NEAR(exit->dy, c.dy, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Lines, Exit, testing::ValuesIn(kExitCases), CaseName());

}  // namespace
