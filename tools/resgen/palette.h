// Reduction of a painted canvas to 256 colours (median cut), for 8-bit bitmaps.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "canvas.h"

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::array<Rgb, 256> palette{};
    std::vector<std::uint8_t> indices;  // row by row from the top, width per row
};

// Exact when the canvas has 256 colours or fewer; otherwise the median-cut palette with every
// pixel mapped to its nearest entry. Entries past the used ones repeat the last used colour.
IndexedImage ToIndexed(const Canvas& canvas);
