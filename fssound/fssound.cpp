// Stand-in for the simulator's sound library: it plays nothing, but keeps the registrations
// it hands out and counts the plays, and can be told to fail, so that hosts and tests can
// watch the click sound. Registration needs a non-zero resource id and module handle.
#include <cstdint>
#include <set>
#include <type_traits>

#include "fssound/fssound_control.h"
#include "host/sound_interface.h"

namespace {

struct Library {
    std::int32_t mode = FSSOUND_OK;
    std::int32_t plays = 0;
    std::int32_t last_handle = 0;
    std::set<std::int32_t> registered;
};

Library& library() {
    static Library instance;
    return instance;
}

}  // namespace

extern "C" {

FSSOUND_EXPORT std::int32_t RegisterRes(std::int32_t* handle, std::int32_t resource_id,
                                        std::intptr_t module) {
    Library& lib = library();
    if (handle == nullptr || lib.mode == FSSOUND_NO_REGISTER || resource_id == 0 || module == 0)
        return 0;
    *handle = ++lib.last_handle;
    lib.registered.insert(*handle);
    return 1;
}

FSSOUND_EXPORT std::int32_t Play(std::int32_t handle, std::int32_t /*flags*/) {
    Library& lib = library();
    if (lib.mode == FSSOUND_NO_PLAY || !lib.registered.contains(handle)) return 0;
    ++lib.plays;
    return 1;
}

FSSOUND_EXPORT void Unregister(std::int32_t* handle) {
    if (handle == nullptr) return;
    library().registered.erase(*handle);
    *handle = 0;
}

FSSOUND_EXPORT void FsSoundSetMode(std::int32_t mode) {
    library().mode = mode;
}

FSSOUND_EXPORT std::int32_t FsSoundClickCount() {
    return library().plays;
}

FSSOUND_EXPORT std::int32_t FsSoundRegisteredCount() {
    return static_cast<std::int32_t>(library().registered.size());
}

FSSOUND_EXPORT void FsSoundReset() {
    Library& lib = library();
    const std::int32_t last_handle = lib.last_handle;   // handles stay unique across resets
    lib = Library{};
    lib.last_handle = last_handle;
}

}  // extern "C"

// The exports have exactly the calling forms a module binds them by.
static_assert(std::is_same_v<decltype(&RegisterRes), SoundRegisterResFunction>);
static_assert(std::is_same_v<decltype(&Play), SoundPlayFunction>);
static_assert(std::is_same_v<decltype(&Unregister), SoundUnregisterFunction>);
// The controls too, in the forms a host looks them up by.
static_assert(std::is_same_v<decltype(&FsSoundSetMode), FsSoundSetModeFunction>);
static_assert(std::is_same_v<decltype(&FsSoundClickCount), FsSoundClickCountFunction>);
static_assert(std::is_same_v<decltype(&FsSoundReset), FsSoundResetFunction>);
