// What a real sound library does behind its three entry points (host/sound_interface.h), the
// output aside: registering a module's sound resource under a handle, playing it through a
// SoundOutput, releasing it. One player per library, called on the host's one thread.
//
// A registration keeps its own copy of the samples, so a sound may go on playing after its
// module has been unloaded. The device stays open from the first play that succeeds until the
// sound last played is released (the module releases its click when it is killed) or a play
// fails.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "fssound/sound_output.h"
#include "host/panel_interface.h"

class SoundPlayer {
public:
    explicit SoundPlayer(SoundOutput& output) : output_(output) {}

    // RegisterRes: finds sound resource `resource_id` of the module whose resource handle is
    // `module` (the HMODULE on Windows, the load address elsewhere: platform/module_resources.h)
    // and registers it, filling in `handle`, a number above 0. Returns 1, or 0 leaving
    // `handle` as it was when the handle pointer is null, the module has no such sound or the
    // sound is not a PCM wave the player takes (fssound/wave_file.h).
    std::int32_t Register(std::int32_t* handle, std::int32_t resource_id, ResourceHandle module);

    // Play: starts the registered sound, cutting short the one playing. Returns 1 once it
    // plays; 0 when `handle` is not registered or there is no device to play on. Never
    // waits for the sound to end. `flags` are taken and not looked at, as the module passes 0.
    std::int32_t Play(std::int32_t handle, std::int32_t flags);

    // Unregister: releases the sound and sets `*handle` to 0; stops the output, letting the
    // device go, when that sound was the last played. Nothing for a null pointer; an unknown
    // handle is only set to 0.
    void Unregister(std::int32_t* handle);

    std::size_t registered() const { return sounds_.size(); }

private:
    struct Sound {
        WaveFormat format;
        std::vector<std::uint8_t> samples;
    };

    SoundOutput& output_;
    std::map<std::int32_t, Sound> sounds_;
    std::int32_t last_handle_ = 0;
    std::int32_t playing_ = 0;    // the sound last started; 0: none, the output is closed
};

// The library's one player, defined beside its output (fssound/sdl, fssound/waveout).
SoundPlayer& LibraryPlayer();
