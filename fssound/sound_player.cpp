// The real sound libraries' registrations and plays, whatever the output.
#include "fssound/sound_player.h"

#include "platform/module_resources.h"

// The first handle handed out is 1, and handles are never reused within one player, so an old
// handle of a released sound cannot reach a newer one.
std::int32_t SoundPlayer::Register(std::int32_t* handle, std::int32_t resource_id,
                                   ResourceHandle module) {
    // Refusing ids at or below 0 keeps the cast to an unsigned id below from turning a negative id
    // into a large one.
    if (handle == nullptr || resource_id <= 0 || module == 0) return 0;
    const auto file =
        FindModuleResource(module, static_cast<std::uint32_t>(resource_id), ResourceType::Sound);
    if (!file) return 0;
    const auto wave = ReadWave(*file);
    if (!wave || wave->samples.empty()) return 0;
    *handle = ++last_handle_;
    // The wave's samples are a span inside the module's resource, so they are copied into the
    // player's own vector.
    sounds_[*handle] = Sound{wave->format, {wave->samples.begin(), wave->samples.end()}};
    return 1;
}

std::int32_t SoundPlayer::Play(std::int32_t handle, std::int32_t /*flags*/) {
    const auto found = sounds_.find(handle);
    if (found == sounds_.end()) return 0;
    // When Start fails the output has closed its device, so no sound is left playing.
    if (!output_.Start(found->second.format, found->second.samples)) {
        playing_ = 0;
        return 0;
    }
    playing_ = handle;
    return 1;
}

void SoundPlayer::Unregister(std::int32_t* handle) {
    if (handle == nullptr) return;
    // The handle is cleared before the lookup, so an unknown handle is still set to 0.
    const std::int32_t released = *handle;
    *handle = 0;
    // The erased vector held the samples; only the sound last started can still be read by the
    // output.
    if (sounds_.erase(released) == 0) return;
    if (released == playing_) {   // the output may still read its samples
        output_.Stop();
        playing_ = 0;
    }
}
