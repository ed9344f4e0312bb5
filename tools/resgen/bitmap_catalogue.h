// Every bitmap of the unit: its resource id, its file name, the face state it is cut from and
// the box it is cut out of the face (the box of its element on the face). All of it follows
// the face table: one bitmap for each image element of INS and one for the update marker.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "face_painter.h"
#include "panel/face_table.h"

struct BitmapEntry {
    std::uint32_t id;
    std::string_view name;  // the element's name; the file is <id>_<name>.bmp
    FaceState state;
    PixelBox box;
};

// The bitmaps in the face table's order, the update marker last. The update marker is cut
// from nothing and is pure black.
std::vector<BitmapEntry> BitmapCatalogue();

inline constexpr std::uint32_t kUpdateMarkerId = UPDATE_MARKER.bitmap;
