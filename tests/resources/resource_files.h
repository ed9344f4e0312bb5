// The unit's resources as the tests know them: every bitmap of the face table with the element
// it belongs to, and reading the committed files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct BitmapCase {
    std::uint32_t id;
    std::string file;     // under resources/bitmaps
    std::string element;  // layout name of its element
    int x;                // where its element sits on the face
    int y;
    int width;
    int height;
};

inline void PrintTo(const BitmapCase& bitmap, std::ostream* out) { *out << bitmap.file; }

// The bitmaps in the face table's order, with the positions and sizes of their elements.
const std::vector<BitmapCase>& AllBitmaps();
// The bitmap of the element of that layout name.
const BitmapCase& BitmapOf(std::string_view element);

std::filesystem::path ResourceDir();
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path);
std::vector<std::uint8_t> ReadBitmapFile(const BitmapCase& bitmap);

// Test-name suffix for a bitmap: its id and file stem.
std::string BitmapName(const BitmapCase& bitmap);
