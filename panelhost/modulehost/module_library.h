// A dynamic library loaded by the system loader for the life of the object: symbols by name
// and the module's resource handle (the HMODULE on Windows, the load address elsewhere).
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "host/panel_interface.h"

// A module that cannot be loaded or is not a gauge module.
class ModuleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ModuleLibrary {
public:
    explicit ModuleLibrary(const std::filesystem::path& path);   // throws ModuleError
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    // Address of an exported symbol, or null.
    void* Symbol(const char* name) const;
    ResourceHandle resource_handle() const { return resource_handle_; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    void* handle_ = nullptr;
    ResourceHandle resource_handle_ = 0;
};

// Whether the module at `path` is still mapped in this process (an unloaded module that stays
// mapped keeps its state, so the next load would not start fresh).
bool IsModuleMapped(const std::filesystem::path& path);
