// Writes a picture as a PNG file (8-bit RGBA).
#pragma once

#include <filesystem>
#include <stdexcept>

#include "panelhost/drawing/picture.h"

class PngError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void WritePng(const Picture& image, const std::filesystem::path& path);   // throws PngError
