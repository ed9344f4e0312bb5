// Writing an 8-bit device-independent bitmap file: file header, 40-byte info header,
// 256-entry palette, uncompressed rows stored bottom-up and padded to 4 bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "palette.h"

std::vector<std::uint8_t> EncodeDibFile(const IndexedImage& image);
