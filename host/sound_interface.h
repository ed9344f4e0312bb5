// The sound library the click goes through, as any module sees it: the file it is found by at
// run time, and the names and calling forms of its three entry points. The module binds them
// when it first needs them; the libraries of fssound/ export them, and are built under that
// file name (fssound/CMakeLists.txt reads it from here).
#pragma once

#include <cstdint>

#if defined(_WIN32)
inline constexpr char SOUND_LIBRARY_FILE[] = "FSSOUND.DLL";
#else
inline constexpr char SOUND_LIBRARY_FILE[] = "libfssound.so";
#endif

// Registers sound resource `resource_id` of the module whose resource handle is `module`;
// fills in `handle`. Returns 1 on success, 0 on failure.
using SoundRegisterResFunction = std::int32_t (*)(std::int32_t* handle, std::int32_t resource_id,
                                                  std::intptr_t module);
inline constexpr char SOUND_REGISTER_RES[] = "RegisterRes";

// Plays a registered sound. Returns 0 when it failed.
using SoundPlayFunction = std::int32_t (*)(std::int32_t handle, std::int32_t flags);
inline constexpr char SOUND_PLAY[] = "Play";

// Releases a registered sound and sets the handle to 0.
using SoundUnregisterFunction = void (*)(std::int32_t* handle);
inline constexpr char SOUND_UNREGISTER[] = "Unregister";
