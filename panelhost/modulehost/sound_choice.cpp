// Loading the sound library the module will meet, and looking up the stand-in's controls.
#include "panelhost/modulehost/sound_choice.h"

#include <optional>
#include <string>

#include "host/sound_interface.h"
#include "panelhost/modulehost/beside_program.h"
#include "panelhost/modulehost/module_library.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace fs = std::filesystem;

namespace {

// This is the process's one choice. It stays empty until the first call to ChooseSoundLibrary, and
// after that it is never replaced.
std::optional<SoundChoice> chosen;

#if defined(_WIN32)

using Library = HMODULE;

// This finds a library already loaded under the module's name for it, without loading one.
Library LoadedUnderModuleName() { return GetModuleHandleA(SOUND_LIBRARY_FILE); }

Library Load(const fs::path& file) {
    // An absolute path keeps the loader from searching its own folders for the file.
    const Library library = LoadLibraryA(fs::absolute(file).string().c_str());
    if (library == nullptr) {
        throw ModuleError(file.string() + ": the system loader refused it (error " +
                          std::to_string(GetLastError()) + ")");
    }
    return library;
}

template <typename Function>
Function Resolve(Library library, const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

#else

using Library = void*;

// The handle stays open: the library is kept for the life of the process.
Library LoadedUnderModuleName() { return dlopen(SOUND_LIBRARY_FILE, RTLD_NOW | RTLD_NOLOAD); }

Library Load(const fs::path& file) {
    const Library library = dlopen(fs::absolute(file).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* reason = dlerror();
        throw ModuleError(file.string() + ": the system loader refused it: " +
                          (reason != nullptr ? reason : "unknown reason"));
    }
    return library;
}

template <typename Function>
Function Resolve(Library library, const char* name) {
    // A symbol that is missing gives null, which leaves SoundControls::counting() false.
    return reinterpret_cast<Function>(dlsym(library, name));
}

#endif

SoundControls ControlsOf(Library library) {
    SoundControls controls;
    controls.set_mode = Resolve<FsSoundSetModeFunction>(library, FSSOUND_SET_MODE);
    controls.click_count = Resolve<FsSoundClickCountFunction>(library, FSSOUND_CLICK_COUNT);
    controls.reset = Resolve<FsSoundResetFunction>(library, FSSOUND_RESET);
    return controls;
}

SoundChoice Choose(std::initializer_list<fs::path> files) {
    // A library already loaded under the name wins over every file, and the choice then names no
    // file.
    if (const Library loaded = LoadedUnderModuleName()) return {{}, ControlsOf(loaded)};
    for (const fs::path& file : files) {
        // Paths that are missing or not regular files are passed over, and the next one is tried.
        if (!fs::is_regular_file(file)) continue;
        const Library library = Load(file);
        // The library must be the one that a lookup by the module's name now returns, or the
        // module would meet another.
        if (LoadedUnderModuleName() != library) {
            throw ModuleError(file.string() + ": loaded, but a module asking for " +
                              SOUND_LIBRARY_FILE + " would not get it");
        }
        return {file, ControlsOf(library)};
    }
    // When no file fits, the choice is empty, and it is cached as such.
    return {};
}

}  // namespace

const SoundChoice& ChooseSoundLibrary(std::initializer_list<fs::path> files) {
    // Only the first call chooses. The files of every later call are ignored, even when the first
    // choice was empty.
    if (!chosen) chosen = Choose(files);
    return *chosen;
}

const SoundChoice& ChosenSoundLibrary() {
    return ChooseSoundLibrary({CountingSoundLibraryPath()});
}
