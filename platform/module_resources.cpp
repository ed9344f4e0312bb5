// Finds a loaded module's bitmap or sound by id: Windows resources on Windows, the module's ELF
// note elsewhere.
#include "platform/module_resources.h"

#include <cstring>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#include <link.h>

#include "resources/resource_note.h"
#endif

#if defined(_WIN32)

std::optional<std::span<const std::uint8_t>> FindModuleResource(ResourceHandle module,
                                                                 std::uint32_t id,
                                                                 ResourceType type) {
    // On Windows the resource handle is the module handle itself; a null one finds nothing.
    const auto instance = reinterpret_cast<HMODULE>(module);
    if (!instance) return std::nullopt;
    // MAKEINTRESOURCEA(2) is the RT_BITMAP type, matching RESOURCE_TYPE_BITMAP; sounds sit under
    // the named type "SOUND".
    const LPCSTR type_name = type == ResourceType::Bitmap ? MAKEINTRESOURCEA(2) : "SOUND";
    HRSRC found = FindResourceA(instance, MAKEINTRESOURCEA(id), type_name);
    if (!found) return std::nullopt;
    HGLOBAL loaded = LoadResource(instance, found);
    // The locked pointer points into the loaded module, so the returned span lasts as long as the
    // module stays loaded.
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data) return std::nullopt;
    return std::span(static_cast<const std::uint8_t*>(data), SizeofResource(instance, found));
}

ResourceHandle ResourceHandleOf(void* loaded_module) {
    return reinterpret_cast<ResourceHandle>(loaded_module);
}

#else

namespace {

// Reads four bytes in host byte order without needing alignment.
std::uint32_t ReadU32(const std::uint8_t* at) {
    std::uint32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// Rounds up to a multiple of 4, the padding of note names and descriptors: 7 becomes 8.
constexpr std::size_t Aligned4(std::size_t n) { return (n + 3) & ~std::size_t{3}; }

// Carries the query into the dl_iterate_phdr callback and the result back out.
struct Search {
    ResourceHandle module;
    std::uint32_t id;
    std::uint32_t type;
    std::optional<std::span<const std::uint8_t>> found;
};

// Looks for the resource in one note descriptor; every offset is checked against its size.
std::optional<std::span<const std::uint8_t>> FindInDirectory(std::span<const std::uint8_t> desc,
                                                              std::uint32_t id,
                                                              std::uint32_t type) {
    if (desc.size() < 4) return std::nullopt;
    const std::uint32_t count = ReadU32(desc.data());
    // Each directory entry takes 16 bytes after the 4-byte count; comparing against the room
    // divided by 16 rejects a count that would run past the descriptor without multiplying it.
    if (count > (desc.size() - 4) / 16) return std::nullopt;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t* entry = desc.data() + 4 + 16 * i;
        if (ReadU32(entry) != type || ReadU32(entry + 4) != id) continue;
        const std::uint32_t offset = ReadU32(entry + 8);
        const std::uint32_t size = ReadU32(entry + 12);
        // The size is compared with the room left after the offset, so the check cannot wrap.
        if (offset > desc.size() || size > desc.size() - offset) return std::nullopt;
        return desc.subspan(offset, size);
    }
    return std::nullopt;
}

// Walks the notes of one PT_NOTE segment for the resource note.
std::optional<std::span<const std::uint8_t>> FindInNotes(std::span<const std::uint8_t> notes,
                                                         std::uint32_t id, std::uint32_t type) {
    constexpr std::size_t kOwnerSize = sizeof RESOURCE_NOTE_OWNER;  // with its NUL
    std::size_t at = 0;
    // Each note is a 12-byte header of name size, descriptor size and type, then the name and the
    // descriptor, each padded to 4 bytes; the walk stops when a header or its sizes would run past
    // the segment.
    while (notes.size() - at >= 12) {
        const std::uint32_t name_size = ReadU32(notes.data() + at);
        const std::uint32_t desc_size = ReadU32(notes.data() + at + 4);
        const std::uint32_t note_type = ReadU32(notes.data() + at + 8);
        const std::size_t name_at = at + 12;
        if (notes.size() - name_at < Aligned4(name_size)) break;
        const std::size_t desc_at = name_at + Aligned4(name_size);
        if (notes.size() - desc_at < desc_size) break;
        if (note_type == RESOURCE_NOTE_TYPE && name_size == kOwnerSize &&
            std::memcmp(notes.data() + name_at, RESOURCE_NOTE_OWNER, kOwnerSize) == 0)
            return FindInDirectory(notes.subspan(desc_at, desc_size), id, type);
        at = desc_at + Aligned4(desc_size);
    }
    return std::nullopt;
}

// Objects are matched by load address, which is what ResourceHandleOf returns; returning 0 moves
// dl_iterate_phdr on to the next loaded object.
int VisitModule(dl_phdr_info* info, std::size_t, void* data) {
    auto& search = *static_cast<Search*>(data);
    if (info->dlpi_addr != search.module) return 0;
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_NOTE) continue;
        // p_vaddr counts from the load address, so adding dlpi_addr gives the segment's bytes in
        // memory.
        const std::span notes(reinterpret_cast<const std::uint8_t*>(info->dlpi_addr + segment.p_vaddr),
                              segment.p_memsz);
        search.found = FindInNotes(notes, search.id, search.type);
        if (search.found) break;
    }
    // The walk stops at the matching module even when none of its notes held the resource, leaving
    // found empty.
    return 1;  // this was the module: stop the walk
}

}  // namespace

std::optional<std::span<const std::uint8_t>> FindModuleResource(ResourceHandle module,
                                                                 std::uint32_t id,
                                                                 ResourceType type) {
    // The enum is mapped to the type numbers stored in the note's directory.
    Search search{module, id,
                  type == ResourceType::Bitmap ? RESOURCE_TYPE_BITMAP : RESOURCE_TYPE_SOUND, {}};
    // found stays empty when no loaded object has the handle's load address.
    dl_iterate_phdr(VisitModule, &search);
    return search.found;
}

ResourceHandle ResourceHandleOf(void* loaded_module) {
    link_map* map = nullptr;
    // l_addr is the load address that VisitModule compares with dlpi_addr; a null module, a failed
    // dlinfo or a missing link map give 0.
    if (!loaded_module || dlinfo(loaded_module, RTLD_DI_LINKMAP, &map) != 0 || !map) return 0;
    return static_cast<ResourceHandle>(map->l_addr);
}

#endif
