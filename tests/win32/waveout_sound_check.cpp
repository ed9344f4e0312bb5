// FSSOUND.DLL, the Windows sound library the zip ships (fssound/waveout), as the module meets
// it under wine with wine's audio drivers turned off, so that there is no wave output device:
// its entry points found by the names host/sound_interface.h gives, the module's click
// registered through the module's handle, and Play answered at once with 0, each time the
// module tries. Prints each check; exit status 0 when all hold.
#include <windows.h>
#include <mmsystem.h>

#include <cstdint>
#include <cstdio>

#include "fssound/fssound_control.h"
#include "host/sound_interface.h"
#include "host/unit_files.h"

namespace {

// No call may take longer.
constexpr ULONGLONG kPromptlyMs = 5000;

int failures = 0;

void Check(bool held, const char* what) {
    std::printf("%s: %s\n", held ? "holds" : "FAILS", what);
    if (!held) ++failures;
}

template <typename Function>
Function Resolve(HMODULE library, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

}  // namespace

int main() {
    const HMODULE module = LoadLibraryA(MODULE_PATH);
    const HMODULE library = LoadLibraryA(SOUND_LIBRARY_PATH);
    Check(module != nullptr, "the module " MODULE_PATH " loads");
    Check(library != nullptr, "the sound library " SOUND_LIBRARY_PATH " loads");
    if (module == nullptr || library == nullptr) return 1;

    const auto register_res = Resolve<SoundRegisterResFunction>(library, SOUND_REGISTER_RES);
    const auto play = Resolve<SoundPlayFunction>(library, SOUND_PLAY);
    const auto unregister = Resolve<SoundUnregisterFunction>(library, SOUND_UNREGISTER);
    Check(register_res && play && unregister, "it exports RegisterRes, Play and Unregister");
    Check(GetProcAddress(library, FSSOUND_CLICK_COUNT) == nullptr,
          "it is not the stand-in (no FsSoundClickCount)");
    if (!register_res || !play || !unregister) return 1;

    const auto handle_of_module = reinterpret_cast<std::intptr_t>(module);
    std::int32_t handle = 0;
    Check(register_res(&handle, CLICK_SOUND_RESOURCE, handle_of_module) == 1 && handle > 0,
          "RegisterRes registers the module's click, resource 4202");
    std::int32_t other = 55;
    Check(register_res(&other, CLICK_SOUND_RESOURCE + 1, handle_of_module) == 0 && other == 55,
          "RegisterRes refuses a resource the module lacks");
    Check(register_res(&other, 4096, handle_of_module) == 0, "RegisterRes refuses a bitmap");
    Check(register_res(&other, CLICK_SOUND_RESOURCE, 0) == 0, "RegisterRes refuses module 0");
    Check(register_res(nullptr, CLICK_SOUND_RESOURCE, handle_of_module) == 0,
          "RegisterRes refuses a null handle pointer");

    Check(waveOutGetNumDevs() == 0, "wine offers no wave output device");
    for (int attempt = 0; attempt < 2; ++attempt) {   // as the module tries once more
        const ULONGLONG start = GetTickCount64();
        const std::int32_t played = play(handle, 0);
        const ULONGLONG took = GetTickCount64() - start;
        std::printf("Play returned %d in %llu ms\n", played, took);
        Check(played == 0, "Play reports the missing device with 0");
        Check(took < kPromptlyMs, "Play returns at once");
    }
    const std::int32_t released = handle;
    const ULONGLONG start = GetTickCount64();
    unregister(&handle);
    Check(handle == 0 && GetTickCount64() - start < kPromptlyMs,
          "Unregister returns at once and sets the handle to 0");
    Check(play(released, 0) == 0, "Play of a released sound returns 0");

    std::printf(failures == 0 ? "every check holds\n" : "%d checks fail\n", failures);
    return failures == 0 ? 0 : 1;
}
