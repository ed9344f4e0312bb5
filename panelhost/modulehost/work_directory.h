// The working directory of a scenario or flight: the process's current directory for the
// life of the object, the previous one restored afterwards. A temporary one is a new empty
// directory that is removed with everything in it.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

// A folder that cannot be made or entered; the message names it and says why.
class WorkDirectoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why `path` cannot become a working directory, found without making anything: a file stands
// at the path ("a file, not a folder") or where one of the folders above it would be ("PARENT
// is a file, not a folder"). Empty when nothing stands in the way.
std::optional<std::string> WorkDirectoryProblem(const std::filesystem::path& path);

class WorkDirectory {
public:
    // A new empty temporary directory.
    WorkDirectory();
    // An existing or new directory that stays. Throws WorkDirectoryError, naming the path,
    // when it cannot be made or entered.
    explicit WorkDirectory(const std::filesystem::path& path);
    ~WorkDirectory();
    WorkDirectory(const WorkDirectory&) = delete;
    WorkDirectory& operator=(const WorkDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
    bool temporary_;
};
