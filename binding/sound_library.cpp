// The sound library bound at run time: its entry points looked up once, and the click registered
// and played through them.
#include "binding/sound_library.h"

#include "host/sound_interface.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

// The library's entry points, looked up once on first use and kept for the life of the
// process. A library that is missing, or lacks an entry point, leaves that entry null.
struct SoundLibrary {
    bool looked_up;
    SoundRegisterResFunction register_res;
    SoundPlayFunction play;
    SoundUnregisterFunction unregister;
};

constinit SoundLibrary sound_library{};

#if defined(_WIN32)

template <typename Function>
Function Resolve(HMODULE library, const char* name) {
    // Through the generic function type, which a cast between function types may pass.
    return reinterpret_cast<Function>(
        reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

void LookUp(SoundLibrary& library) {
    HMODULE module = LoadLibraryA(SOUND_LIBRARY_FILE);
    if (module == nullptr) return;
    library.register_res = Resolve<SoundRegisterResFunction>(module, SOUND_REGISTER_RES);
    library.play = Resolve<SoundPlayFunction>(module, SOUND_PLAY);
    library.unregister = Resolve<SoundUnregisterFunction>(module, SOUND_UNREGISTER);
}

#else

template <typename Function>
Function Resolve(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

void LookUp(SoundLibrary& library) {
    void* module = dlopen(SOUND_LIBRARY_FILE, RTLD_NOW);
    if (module == nullptr) return;
    library.register_res = Resolve<SoundRegisterResFunction>(module, SOUND_REGISTER_RES);
    library.play = Resolve<SoundPlayFunction>(module, SOUND_PLAY);
    library.unregister = Resolve<SoundUnregisterFunction>(module, SOUND_UNREGISTER);
}

#endif

const SoundLibrary& Library() {
    if (!sound_library.looked_up) {
        sound_library.looked_up = true;
        LookUp(sound_library);
    }
    return sound_library;
}

}  // namespace

std::int32_t SoundRegisterRes(std::int32_t* handle, std::int32_t resource_id,
                              std::intptr_t module_resource_handle) {
    const SoundLibrary& library = Library();
    if (library.register_res == nullptr) return 0;
    return library.register_res(handle, resource_id, module_resource_handle);
}

std::int32_t SoundPlay(std::int32_t handle, std::int32_t flags) {
    const SoundLibrary& library = Library();
    if (library.play == nullptr) return 0;
    return library.play(handle, flags);
}

void SoundUnregister(std::int32_t* handle) {
    const SoundLibrary& library = Library();
    if (library.unregister != nullptr) library.unregister(handle);
}
