// The external sound library the click goes through ("FSSOUND.DLL" on Windows,
// "libfssound.so" elsewhere). It lies outside the module and is found at run time: when it is
// absent, registration fails (returns 0) and playing fails (returns 0), so the controls work
// silently.
#pragma once

#include <cstdint>

// Registers sound resource `resource_id` of the module whose resource handle is given; fills
// in `handle`. Returns 1 on success.
std::int32_t SoundRegisterRes(std::int32_t* handle, std::int32_t resource_id,
                              std::intptr_t module_resource_handle);
// Plays a registered sound. Returns 0 when it failed.
std::int32_t SoundPlay(std::int32_t handle, std::int32_t flags);
// Releases a registered sound.
void SoundUnregister(std::int32_t* handle);
