// The window's saved pictures (F12): window-001.png, window-002.png, ... in the working
// directory, a new one each time, never written over a file that is there.
#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "panelhost/drawing/picture.h"

namespace window {

// The name after the highest-numbered picture among the file names of a directory:
// window-001.png when there is none. Other names are passed over.
std::string NextPictureName(std::span<const std::string> names);

// Writes the picture under the next name in `dir`, whole under another name first, so that no
// one ever reads half a picture. Returns the file written. Throws PngError or
// std::filesystem::filesystem_error.
std::filesystem::path SaveNewPicture(const Picture& picture, const std::filesystem::path& dir);

}  // namespace window
