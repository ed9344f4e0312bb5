// The entry points of a real sound library (host/sound_interface.h), each handed to the
// library's player; compiled into every real library beside its output.
#include <type_traits>

#include "fssound/fssound_export.h"
#include "fssound/sound_player.h"
#include "host/sound_interface.h"

extern "C" {

FSSOUND_EXPORT std::int32_t RegisterRes(std::int32_t* handle, std::int32_t resource_id,
                                        std::intptr_t module) {
    return LibraryPlayer().Register(handle, resource_id, static_cast<ResourceHandle>(module));
}

FSSOUND_EXPORT std::int32_t Play(std::int32_t handle, std::int32_t flags) {
    return LibraryPlayer().Play(handle, flags);
}

FSSOUND_EXPORT void Unregister(std::int32_t* handle) {
    LibraryPlayer().Unregister(handle);
}

}  // extern "C"

// The exports have exactly the calling forms a module binds them by.
static_assert(std::is_same_v<decltype(&RegisterRes), SoundRegisterResFunction>);
static_assert(std::is_same_v<decltype(&Play), SoundPlayFunction>);
static_assert(std::is_same_v<decltype(&Unregister), SoundUnregisterFunction>);
