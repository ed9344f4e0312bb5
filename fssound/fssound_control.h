// Control side of the stand-in sound library, for the stand-in host and the tests: how the
// library behaves and what it has played. Exported beside RegisterRes, Play and Unregister.
#pragma once

#include <cstdint>

#if defined(_WIN32)
#define FSSOUND_EXPORT __declspec(dllexport)
#else
#define FSSOUND_EXPORT __attribute__((visibility("default")))
#endif

enum FsSoundMode : std::int32_t {
    FSSOUND_OK = 0,             // registration and playing work
    FSSOUND_NO_REGISTER = 1,    // every RegisterRes fails from now on
    FSSOUND_NO_PLAY = 2,        // every Play fails from now on
};

extern "C" {
FSSOUND_EXPORT void FsSoundSetMode(std::int32_t mode);
// Plays that succeeded since the last reset.
FSSOUND_EXPORT std::int32_t FsSoundClickCount();
// Registrations currently held (registered and not yet released).
FSSOUND_EXPORT std::int32_t FsSoundRegisteredCount();
// Back to FSSOUND_OK with all counts 0.
FSSOUND_EXPORT void FsSoundReset();
}
