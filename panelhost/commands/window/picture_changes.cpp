// The boxes of a picture that changed, found row by row.
#include "panelhost/commands/window/picture_changes.h"

#include <algorithm>

namespace window {

std::vector<PixelBox> ChangedBoxes(const Picture& before, const Picture& after) {
    // Pictures of different sizes give one box the size of `after`, or no box when `after` is
    // empty.
    if (before.width() != after.width() || before.height() != after.height()) {
        if (after.width() <= 0 || after.height() <= 0) return {};
        return {PixelBox{0, 0, after.width(), after.height()}};
    }
    const int width = after.width();
    if (width <= 0) return {};
    std::vector<PixelBox> boxes;
    bool in_run = false;
    for (int y = 0; y < after.height(); ++y) {
        const Rgba* old_row = &before.at(0, y);
        const Rgba* new_row = &after.at(0, y);
        int left = 0;
        while (left < width && old_row[left] == new_row[left]) ++left;
        if (left == width) {
            in_run = false;
            continue;
        }
        // The row differs somewhere, so this scan stops at or after `left` and needs no bounds
        // check.
        int right = width - 1;
        while (old_row[right] == new_row[right]) --right;
        // A differing row right after another widens the current box to cover both rows: x 2..5
        // then 4..9 gives x 2, width 8. A row with no difference clears in_run, so the next
        // differing row starts a new box.
        if (in_run) {
            PixelBox& box = boxes.back();
            const int box_right = std::max(box.x + box.width, right + 1);
            box.x = std::min(box.x, left);
            box.width = box_right - box.x;
            box.height = y + 1 - box.y;
        } else {
            boxes.push_back(PixelBox{left, y, right + 1 - left, 1});
            in_run = true;
        }
    }
    return boxes;
}

}  // namespace window
