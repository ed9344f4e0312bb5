// How the module carries its resources on systems without Windows resources: one allocated ELF
// note, which the linker places in a PT_NOTE segment, so a host finds it from the module's load
// address alone. resources/CMakeLists.txt writes the note; platform/module_resources.cpp reads it.
//
// Note owner "QORINS", note type RESOURCE_NOTE_TYPE. Its descriptor is a directory followed by
// the data; every offset counts from the start of the descriptor, so the note needs no
// relocation:
//   u32 count
//   count x { u32 type, u32 id, u32 offset, u32 size }
//   data, each item starting on a 4-byte boundary
// A bitmap is stored as Windows stores a BITMAP resource: the device-independent bitmap
// without its 14-byte file header, starting at the 40-byte info header.
#pragma once

#include <cstdint>

inline constexpr char RESOURCE_NOTE_OWNER[] = "QORINS";
inline constexpr std::uint32_t RESOURCE_NOTE_TYPE = 0x52455331;  // "RES1"

inline constexpr std::uint32_t RESOURCE_TYPE_BITMAP = 2;     // the Windows RT_BITMAP id
inline constexpr std::uint32_t RESOURCE_TYPE_SOUND = 0x100;  // the named type "SOUND"
