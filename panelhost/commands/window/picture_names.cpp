// Numbered picture names, and a picture saved under a name no file has.
#include "panelhost/commands/window/picture_names.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <system_error>
#include <vector>

#include "panelhost/drawing/png_writer.h"

namespace fs = std::filesystem;

namespace window {
namespace {

constexpr std::string_view kStem = "window-";
constexpr std::string_view kExtension = ".png";
constexpr std::size_t kMostDigits = 9;

// The number of a picture's name, or 0 for any other name.
long PictureNumber(std::string_view name) {
    if (!name.starts_with(kStem) || !name.ends_with(kExtension)) return 0;
    const std::string_view digits =
        name.substr(kStem.size(), name.size() - kStem.size() - kExtension.size());
    if (digits.empty() || digits.size() > kMostDigits ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return 0;
    }
    return std::stol(std::string(digits));
}

std::vector<std::string> NamesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

}  // namespace

std::string NextPictureName(std::span<const std::string> names) {
    long highest = 0;
    for (const std::string& name : names) highest = std::max(highest, PictureNumber(name));
    char name[40];
    std::snprintf(name, sizeof name, "%.*s%03ld%.*s", static_cast<int>(kStem.size()),
                  kStem.data(), highest + 1, static_cast<int>(kExtension.size()),
                  kExtension.data());
    return name;
}

fs::path SaveNewPicture(const Picture& picture, const fs::path& dir) {
    std::vector<std::string> names = NamesIn(dir);
    const fs::path part = dir / "window-picture.part";
    WritePng(picture, part);
    // A hard link takes a name only while no file has it; a name taken meanwhile (another
    // window in the same directory) moves on to the next.
    for (;;) {
        const fs::path file = dir / NextPictureName(names);
        std::error_code error;
        fs::create_hard_link(part, file, error);
        if (!error) {
            fs::remove(part);
            return file;
        }
        if (error != std::errc::file_exists) {
            std::error_code ignored;
            fs::remove(part, ignored);
            throw fs::filesystem_error("cannot save the picture", file, error);
        }
        names.push_back(file.filename().string());
    }
}

}  // namespace window
