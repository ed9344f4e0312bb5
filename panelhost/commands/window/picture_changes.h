// Where one picture of the face differs from the one before: boxes that hold every pixel that
// changed, so that the window scales and shows those again and leaves the rest.
#pragma once

#include <vector>

#include "host/elements.h"
#include "panelhost/drawing/picture.h"

namespace window {

// One box for each run of rows in which some pixel differs, as wide as the differing pixels of
// those rows reach; top to bottom, none overlapping. Pictures of different sizes differ as a
// whole: one box the size of `after`. Nothing when they are the same.
std::vector<PixelBox> ChangedBoxes(const Picture& before, const Picture& after);

}  // namespace window
