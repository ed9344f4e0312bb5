// A fresh empty directory made the process's working directory for the life of the object,
// since the unit reads and writes its files by relative name. Removed afterwards.
#pragma once

#include <filesystem>
#include <string>

class WorkDir {
public:
    WorkDir();
    ~WorkDir();
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void Write(const std::string& name, const std::string& contents) const;
    std::string Read(const std::string& name) const;   // empty when the file is missing
    bool Exists(const std::string& name) const;

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};
