// Control side of the stand-in sound library, for the stand-in host and the tests: how the
// library behaves and what it has played. Exported beside RegisterRes, Play and Unregister;
// the real libraries (fssound/sdl, fssound/waveout) have none of it. A host that loads the
// library at run time looks these up by the names below (panelhost/modulehost/sound_choice.h).
#pragma once

#include <cstdint>

#include "fssound/fssound_export.h"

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

// The controls' calling forms and export names, for a host that looks them up.
using FsSoundSetModeFunction = void (*)(std::int32_t mode);
inline constexpr char FSSOUND_SET_MODE[] = "FsSoundSetMode";
using FsSoundClickCountFunction = std::int32_t (*)();
inline constexpr char FSSOUND_CLICK_COUNT[] = "FsSoundClickCount";
using FsSoundResetFunction = void (*)();
inline constexpr char FSSOUND_RESET[] = "FsSoundReset";
