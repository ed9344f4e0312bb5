// Reads a PNG file into a picture (8-bit red, green, blue and alpha).
#pragma once

#include <filesystem>

#include "panelhost/drawing/picture.h"
#include "panelhost/drawing/png_writer.h"

Picture ReadPng(const std::filesystem::path& path);   // throws PngError naming the file
