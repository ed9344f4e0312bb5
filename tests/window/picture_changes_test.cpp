// The boxes of the face that changed between two pictures: every changed pixel lies in one,
// and no row without a change does.
#include <gtest/gtest.h>

#include <vector>

#include "panelhost/commands/window/picture_changes.h"
#include "tests/support/case_name.h"

using namespace window;

namespace {

struct Box {
    int x, y, width, height;
};

struct BoxCase {
    const char* name;
    std::vector<Box> painted;      // over a grey picture of 40 by 30, in white
    std::vector<Box> changed;      // the boxes expected
};

const std::vector<BoxCase> kBoxCases = {
    {"same_picture", {}, {}},
    {"one_pixel", {{5, 7, 1, 1}}, {{5, 7, 1, 1}}},
    {"top_left_corner", {{0, 0, 1, 1}}, {{0, 0, 1, 1}}},
    {"bottom_right_corner", {{39, 29, 1, 1}}, {{39, 29, 1, 1}}},
    {"one_box", {{3, 4, 10, 5}}, {{3, 4, 10, 5}}},
    {"whole_rows", {{0, 10, 40, 2}}, {{0, 10, 40, 2}}},
    // Side by side on the same rows: one box across both.
    {"two_displays_on_one_row", {{2, 5, 4, 3}, {30, 6, 5, 3}}, {{2, 5, 33, 4}}},
    // Rows apart: a box each.
    {"two_lamps_apart", {{2, 2, 3, 3}, {20, 20, 4, 4}}, {{2, 2, 3, 3}, {20, 20, 4, 4}}},
    // Touching rows run together.
    {"stacked", {{2, 2, 3, 3}, {10, 5, 4, 2}}, {{2, 2, 12, 5}}},
};

class ChangedBoxesOf : public testing::TestWithParam<BoxCase> {};

TEST_P(ChangedBoxesOf, HoldEveryChangedPixelAndNoRowWithout) {
    const Rgba grey{90, 90, 90, 255};
    const Picture before(40, 30, grey);
    Picture after = before;
    for (const Box& box : GetParam().painted) {
        for (int y = box.y; y < box.y + box.height; ++y) {
            for (int x = box.x; x < box.x + box.width; ++x) {
                after.at(x, y) = Rgba{255, 255, 255, 255};
            }
        }
    }
    const std::vector<PixelBox> boxes = ChangedBoxes(before, after);
    ASSERT_EQ(boxes.size(), GetParam().changed.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& want = GetParam().changed[i];
        EXPECT_EQ(boxes[i].x, want.x) << i;
        EXPECT_EQ(boxes[i].y, want.y) << i;
        EXPECT_EQ(boxes[i].width, want.width) << i;
        EXPECT_EQ(boxes[i].height, want.height) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Paintings, ChangedBoxesOf, testing::ValuesIn(kBoxCases), CaseName());

TEST(ChangedBoxes, APictureOfAnotherSizeChangesWhole) {
    const std::vector<PixelBox> boxes = ChangedBoxes(Picture(40, 30), Picture(50, 30));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].x, 0);
    EXPECT_EQ(boxes[0].y, 0);
    EXPECT_EQ(boxes[0].width, 50);
    EXPECT_EQ(boxes[0].height, 30);
    EXPECT_TRUE(ChangedBoxes(Picture(40, 30), Picture()).empty());
}

}  // namespace
