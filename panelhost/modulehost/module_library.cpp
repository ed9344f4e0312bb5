// Modules loaded with the system loader (LoadLibrary or dlopen), and their symbols found.
#include "panelhost/modulehost/module_library.h"

#include "platform/module_resources.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

// Every message begins with the module's path, so the error names the file that failed.
std::string Describe(const std::filesystem::path& path, const std::string& problem) {
    return path.string() + ": " + problem;
}

}  // namespace

#if defined(_WIN32)

ModuleLibrary::ModuleLibrary(const std::filesystem::path& path) : path_(path) {
    // Checked first, so a missing file gets its own message rather than the loader's error code.
    if (!std::filesystem::is_regular_file(path)) {
        throw ModuleError(Describe(path, "no such module file"));
    }
    // GetLastError is read straight after the failed call, before another call can change it.
    HMODULE module = LoadLibraryA(path.string().c_str());
    if (module == nullptr) {
        throw ModuleError(Describe(path, "the system loader refused it (error " +
                                             std::to_string(GetLastError()) + ")"));
    }
    handle_ = module;
    resource_handle_ = ResourceHandleOf(module);
}

// The constructor throws unless the load succeeded, so every constructed object holds a module to
// free.
ModuleLibrary::~ModuleLibrary() { FreeLibrary(static_cast<HMODULE>(handle_)); }

void* ModuleLibrary::Symbol(const char* name) const {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

// Looked up by absolute path; GetModuleHandleA takes no reference, so there is nothing to release.
bool IsModuleMapped(const std::filesystem::path& path) {
    return GetModuleHandleA(std::filesystem::absolute(path).string().c_str()) != nullptr;
}

#else

ModuleLibrary::ModuleLibrary(const std::filesystem::path& path) : path_(path) {
    if (!std::filesystem::is_regular_file(path)) {
        throw ModuleError(Describe(path, "no such module file"));
    }
    // A path with a slash makes the loader take the file itself, not search for the name.
    const std::string file = std::filesystem::absolute(path).string();
    // RTLD_NOW resolves every symbol at load, so a missing dependency fails here rather than at a
    // first call; RTLD_LOCAL keeps the module's symbols out of other libraries' lookups.
    handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        // dlerror gives the text of the last loader failure and can be null.
        const char* reason = dlerror();
        throw ModuleError(Describe(path, std::string("the system loader refused it: ") +
                                             (reason != nullptr ? reason : "unknown reason")));
    }
    resource_handle_ = ResourceHandleOf(handle_);
    // Without a load address there is no resource handle; the module is closed here because no
    // destructor runs when a constructor throws.
    if (resource_handle_ == 0) {
        dlclose(handle_);
        throw ModuleError(Describe(path, "the loader gives no load address for it"));
    }
}

ModuleLibrary::~ModuleLibrary() { dlclose(handle_); }

void* ModuleLibrary::Symbol(const char* name) const { return dlsym(handle_, name); }

bool IsModuleMapped(const std::filesystem::path& path) {
    const std::string file = std::filesystem::absolute(path).string();
    // RTLD_NOLOAD only finds a library already mapped and never loads one; a found handle adds a
    // reference, which the dlclose gives back.
    void* handle = dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle == nullptr) return false;
    dlclose(handle);
    return true;
}

#endif
