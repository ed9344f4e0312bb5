// Working directories, temporary or kept, entered for an object's life.
#include "panelhost/modulehost/work_directory.h"

#include <random>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The name carries a random number of up to twelve digits. create_directory returns false when the
// name is taken, and another is drawn; after 100 taken names it gives up with file_exists.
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

std::optional<std::string> WorkDirectoryProblem(const fs::path& path) {
    const fs::path absolute = fs::absolute(path);
    // The walk goes up from the full path. The first folder met means nothing above it matters,
    // and the first file met names the problem: for /a/b/c where /a/b is a file, "/a/b is a file,
    // not a folder".
    for (fs::path at = absolute; !at.empty(); at = at.parent_path()) {
        std::error_code error;
        // Status errors are not reported. A path that cannot be looked up counts as not existing,
        // and the walk goes on upward.
        const fs::file_status status = fs::status(at, error);
        if (fs::is_directory(status)) return std::nullopt;
        if (fs::exists(status)) {
            if (at == absolute) return std::string("a file, not a folder");
            return at.string() + " is a file, not a folder";
        }
        // At the root, parent_path returns the same path, so the walk ends there.
        if (at == at.parent_path()) break;
    }
    return std::nullopt;
}

// The previous directory is taken before the temporary one is entered, so the destructor can
// return to it.
WorkDirectory::WorkDirectory()
    : previous_(fs::current_path()), path_(MakeTemporaryDirectory()), temporary_(true) {
    fs::current_path(path_);
}

WorkDirectory::WorkDirectory(const fs::path& path)
    : previous_(fs::current_path()), path_(fs::absolute(path)), temporary_(false) {
    // The check runs before anything is made, so a path blocked by a file leaves no new folders
    // behind.
    if (const auto problem = WorkDirectoryProblem(path_)) {
        throw WorkDirectoryError(path.string() + ": " + *problem);
    }
    std::error_code error;
    fs::create_directories(path_, error);
    if (error) {
        throw WorkDirectoryError(path.string() + ": cannot make the folder: " + error.message());
    }
    fs::current_path(path_, error);
    if (error) {
        throw WorkDirectoryError(path.string() + ": cannot work in the folder: " +
                                 error.message());
    }
}

WorkDirectory::~WorkDirectory() {
    std::error_code ignored;
    // The old directory is entered again before removal, so the temporary one is no longer current
    // when it goes. Errors in both steps are ignored.
    fs::current_path(previous_, ignored);
    if (temporary_) fs::remove_all(path_, ignored);
}
