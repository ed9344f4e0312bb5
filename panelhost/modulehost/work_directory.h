// The working directory of a scenario or flight: the process's current directory for the
// life of the object, the previous one restored afterwards. A temporary one is a new empty
// directory that is removed with everything in it.
#pragma once

#include <filesystem>

class WorkDirectory {
public:
    // A new empty temporary directory.
    WorkDirectory();
    // An existing or new directory that stays.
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
