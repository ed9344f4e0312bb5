// The unit's resources as the tests know them: every bitmap with the element it belongs to,
// and reading the committed files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

struct BitmapCase {
    std::uint32_t id;
    const char* file;  // under resources/bitmaps
    int x;             // where its element sits on the face
    int y;
    int width;
    int height;
};

inline void PrintTo(const BitmapCase& bitmap, std::ostream* out) { *out << bitmap.file; }

// The 29 bitmaps in id order, with the positions and sizes of their elements.
const std::vector<BitmapCase>& AllBitmaps();

std::filesystem::path ResourceDir();
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path);
std::vector<std::uint8_t> ReadBitmapFile(const BitmapCase& bitmap);

// Test-name suffix for a bitmap: its id and file stem.
std::string BitmapName(const BitmapCase& bitmap);
