// Reads a PE file's export directory: the exported names and their addresses.
#include "tools/pecheck/pe_directories.h"

// Pairs the name table with the ordinal table entry by entry: entry i of each gives one exported
// name and an index into the address table, whose entry at that index is the RVA. Exports without
// a name count toward address_count but get no entry in named.
PeExports ReadExports(const PeImage& image) {
    PeExports exports{0, {}};
    const PeDataDirectory* directory = image.Directory(DIRECTORY_EXPORT);
    if (directory == nullptr) {
        return exports;
    }
    const ByteView view = image.View();
    // Forty bytes cover every field read below, the last being the 4-byte ordinal table RVA at
    // offset 36.
    const std::size_t at = image.OffsetOfRva(directory->rva, 40, "export directory");
    exports.address_count = view.U32(at + 20, "export directory");
    const std::uint32_t name_count = view.U32(at + 24, "export directory");
    // Table sizes are multiplied in 64 bits so that a huge count cannot wrap before OffsetOfRva
    // checks the range.
    const std::size_t addresses =
        image.OffsetOfRva(view.U32(at + 28, "export directory"), exports.address_count * 4ull,
                          "export address table");
    const std::size_t names = image.OffsetOfRva(view.U32(at + 32, "export directory"),
                                                name_count * 4ull, "export name table");
    const std::size_t ordinals = image.OffsetOfRva(view.U32(at + 36, "export directory"),
                                                   name_count * 2ull, "export ordinal table");
    for (std::uint32_t i = 0; i < name_count; ++i) {
        const std::uint32_t name_rva = view.U32(names + i * 4, "export name table");
        const std::string name =
            view.CString(image.OffsetOfRva(name_rva, 1, "export name"), "export name");
        const std::uint16_t index = view.U16(ordinals + i * 2, "export ordinal table");
        // Each ordinal-table entry is used directly as an index into the address table, so index 5
        // in a table of 5 entries is rejected.
        if (index >= exports.address_count) {
            throw PeFormatError("export " + name + " names address " + std::to_string(index) +
                                " of a table of " + std::to_string(exports.address_count));
        }
        exports.named.push_back({name, view.U32(addresses + index * 4, "export address table")});
    }
    return exports;
}
