// Reads a PE file's resource tree: every resource's type, name, language and data.
#include "tools/pecheck/pe_directories.h"

namespace {

// In a name field this bit marks a string name; in a data field it marks a subdirectory rather
// than a data entry.
constexpr std::uint32_t HIGH_BIT = 0x80000000;
// A directory is a 16-byte header whose named-entry and id-entry counts are at offsets 12 and 14,
// followed by its 8-byte entries.
constexpr std::size_t DIRECTORY_SIZE = 16;
constexpr std::size_t ENTRY_SIZE = 8;

// Offsets inside the resource tree are relative to the start of the resource directory.
struct ResourceTree {
    // The tree refers to the image, so it must not outlive it.
    const PeImage& image;
    std::uint32_t root_rva;

    // Adds the root RVA to a tree-relative offset; for example, root 0x5000 plus relative 0x18
    // gives RVA 0x5018.
    std::size_t Offset(std::uint32_t relative, std::size_t count, std::string_view what) const {
        return image.OffsetOfRva(root_rva + relative, count, what);
    }

    // With the top bit clear, the whole field is a numeric id. With it set, the lower 31 bits give
    // the tree-relative offset of a string that is not NUL-terminated: a 16-bit count of UTF-16
    // units, then the units. For example, a count of 5 reads 10 bytes.
    ResourceKey Key(std::uint32_t name_field) const {
        if ((name_field & HIGH_BIT) == 0) {
            return {false, name_field, {}};
        }
        const ByteView view = image.View();
        const std::size_t at = Offset(name_field & ~HIGH_BIT, 2, "resource name");
        const std::uint16_t length = view.U16(at, "resource name");
        const auto units = view.Bytes(at + 2, length * 2u, "resource name");
        std::string text;
        for (std::size_t i = 0; i < units.size(); i += 2) {
            const unsigned unit = units[i] | units[i + 1] << 8;
            text += unit < 0x80 ? static_cast<char>(unit) : '?';
        }
        return {true, 0, text};
    }

    // Calls visit(key, entry_data_field, entry_offset) for each entry of the directory at
    // `relative`.
    template <typename Visit>
    void ForEachEntry(std::uint32_t relative, Visit visit) const {
        const ByteView view = image.View();
        const std::size_t at = Offset(relative, DIRECTORY_SIZE, "resource directory");
        // Named entries and id entries are counted separately in the header but lie in one run
        // after it, so the loop covers both.
        const std::size_t count = std::size_t{view.U16(at + 12, "resource directory")} +
                                  view.U16(at + 14, "resource directory");
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t entry = at + DIRECTORY_SIZE + i * ENTRY_SIZE;
            visit(Key(view.U32(entry, "resource directory entry")),
                  view.U32(entry + 4, "resource directory entry"), entry);
        }
    }
};

// At the type and name levels every entry must point to a directory; a clear top bit is reported
// with the path reached so far, such as "type 2 name 7".
std::uint32_t Subdirectory(std::uint32_t data_field, const std::string& where) {
    if ((data_field & HIGH_BIT) == 0) {
        throw PeFormatError("resource " + where + " is data where a directory belongs");
    }
    return data_field & ~HIGH_BIT;
}

}  // namespace

std::string ResourceKey::Describe() const {
    return is_string ? "\"" + text + "\"" : std::to_string(id);
}

// Walks three nested levels: the type directory at relative offset 0, each type's name directory,
// and each name's language directory, whose entries must be data entries. Resources are appended
// in entry order, and any malformed level throws PeFormatError.
std::vector<PeResource> ReadResources(const PeImage& image) {
    std::vector<PeResource> resources;
    const PeDataDirectory* directory = image.Directory(DIRECTORY_RESOURCE);
    if (directory == nullptr) {
        return resources;
    }
    const ResourceTree tree{image, directory->rva};
    const ByteView view = image.View();
    tree.ForEachEntry(0, [&](const ResourceKey& type, std::uint32_t types_data, std::size_t) {
        const std::string type_text = "type " + type.Describe();
        tree.ForEachEntry(Subdirectory(types_data, type_text), [&](const ResourceKey& name,
                                                                    std::uint32_t names_data,
                                                                    std::size_t name_entry) {
            const std::string where = type_text + " name " + name.Describe();
            tree.ForEachEntry(Subdirectory(names_data, where), [&](const ResourceKey& language,
                                                                   std::uint32_t data_field,
                                                                   std::size_t) {
                if ((data_field & HIGH_BIT) != 0) {
                    throw PeFormatError("resource " + where + " has a fourth directory level");
                }
                // The data entry's own position is tree-relative, but the data RVA it holds is
                // used as an ordinary image RVA.
                const std::size_t entry = tree.Offset(data_field, 16, "resource data entry");
                // Only the language key's id is kept, so a string language key gives 0 here
                // because Key sets id 0 for strings.
                resources.push_back({type, name, language.id,
                                     view.U32(entry, "resource data entry"),
                                     view.U32(entry + 4, "resource data entry"), name_entry,
                                     entry});
            });
        });
    });
    return resources;
}

std::span<const std::uint8_t> ResourceData(const PeImage& image, const PeResource& resource) {
    const std::string what = "data of resource " + resource.type.Describe() + "/" +
                             resource.name.Describe();
    // Requires all size bytes to lie inside one section's file data.
    return image.View().Bytes(image.OffsetOfRva(resource.data_rva, resource.size, what),
                              resource.size, what);
}
