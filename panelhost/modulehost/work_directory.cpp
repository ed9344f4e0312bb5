// Working directories, temporary or kept, entered for an object's life.
#include "panelhost/modulehost/work_directory.h"

#include <random>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path MakeTemporaryDirectory() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path path = fs::temp_directory_path() /
                              ("panelhost-" + std::to_string(random() % 1'000'000'000'000ULL));
        if (fs::create_directory(path)) return path;   // false: the name was taken
    }
    throw fs::filesystem_error("cannot make a temporary directory", fs::temp_directory_path(),
                               std::make_error_code(std::errc::file_exists));
}

}  // namespace

WorkDirectory::WorkDirectory()
    : previous_(fs::current_path()), path_(MakeTemporaryDirectory()), temporary_(true) {
    fs::current_path(path_);
}

WorkDirectory::WorkDirectory(const fs::path& path)
    : previous_(fs::current_path()), path_(fs::absolute(path)), temporary_(false) {
    fs::create_directories(path_);
    fs::current_path(path_);
}

WorkDirectory::~WorkDirectory() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    if (temporary_) fs::remove_all(path_, ignored);
}
