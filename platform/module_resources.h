// Finding a resource of a loaded module by id, the way a panel host reaches a gauge module's
// bitmaps and sounds through the resource handle it hands the module.
//
// On Windows the resource handle is the module handle and the resources are Windows resources.
// Elsewhere the handle is the module's load address and the resources sit in the module's
// resource note (resources/resource_note.h). Either way a bitmap comes back as the
// device-independent bitmap without its file header, a sound as its whole file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "host/panel_interface.h"

enum class ResourceType { Bitmap, Sound };

// The bytes of resource `id` of the given type, valid while the module stays loaded; nothing
// when the module has no such resource or the handle names no loaded module.
std::optional<std::span<const std::uint8_t>> FindModuleResource(ResourceHandle module,
                                                                 std::uint32_t id,
                                                                 ResourceType type);

// The resource handle of a module opened by the system loader (dlopen handle or HMODULE).
ResourceHandle ResourceHandleOf(void* loaded_module);
