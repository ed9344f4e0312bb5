// Every bitmap of the unit: its resource id, its file name, the face state it is cut from and
// the box it is cut out of the face (the box of its element on the face).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "face_painter.h"

struct BitmapEntry {
    std::uint32_t id;
    std::string_view name;  // the element's name; the file is <id>_<name>.bmp
    FaceState state;
    Box box;
};

// All 29 bitmaps in id order; the last, the hidden update marker, is cut from nothing and is
// 10x10 pure black.
std::vector<BitmapEntry> BitmapCatalogue();

inline constexpr std::uint32_t kUpdateMarkerId = 4180;
