// The sound library the module meets, which the host chooses. The module looks the library up
// by name (SOUND_LIBRARY_FILE, host/sound_interface.h) when it first needs it, and the system's
// loader hands it a library already loaded under that name in the process. So the host loads
// one by path before any module: the counting stand-in (fssound/fssound.cpp), whose clicks a
// scenario counts, for `run` and `fly`; the library that plays them (fssound/sdl) for `window`.
// Once loaded a library stays for the life of the process, and it is the one every later
// module meets: the first choice holds.
//
// A program linked with the stand-in (the tests) has it loaded from the start; that is the
// choice then, whatever is asked.
#pragma once

#include <filesystem>
#include <initializer_list>

#include "fssound/fssound_control.h"

// The stand-in's controls, looked up in the library chosen; null in a library without them.
struct SoundControls {
    FsSoundSetModeFunction set_mode = nullptr;
    FsSoundClickCountFunction click_count = nullptr;
    FsSoundResetFunction reset = nullptr;

    // Whether the library counts its clicks and takes a mode: the stand-in.
    bool counting() const {
        return set_mode != nullptr && click_count != nullptr && reset != nullptr;
    }
};

struct SoundChoice {
    // The file loaded, or empty: the library was loaded already when the choice was made
    // (linked into the program), or none of the files asked for exists, and the clicks are
    // silent unless the module finds one elsewhere.
    std::filesystem::path file;
    SoundControls controls;
};

// Chooses the library, once: the one loaded already under the module's name for it, if any;
// else the first of `files` that exists, loaded now; else none. Later calls return the first
// choice. Throws ModuleError, naming the file, when the file chosen cannot be loaded or is not
// known to the loader by the module's name for it (a library built under another name).
const SoundChoice& ChooseSoundLibrary(std::initializer_list<std::filesystem::path> files);

// The choice made, or, when none was made yet, the counting stand-in beside the program
// (CountingSoundLibraryPath, beside_program.h) chosen now. Throws as ChooseSoundLibrary.
const SoundChoice& ChosenSoundLibrary();
