// Reads a PE file's import directory: the imported libraries and the functions taken from each.
#include "tools/pecheck/pe_directories.h"

std::vector<std::string> ReadImportedLibraries(const PeImage& image) {
    constexpr std::size_t DESCRIPTOR_SIZE = 20;
    std::vector<std::string> libraries;
    const PeDataDirectory* directory = image.Directory(DIRECTORY_IMPORT);
    if (directory == nullptr) {
        return libraries;
    }
    const ByteView view = image.View();
    // The descriptors run until one that is all zero.
    for (std::uint32_t rva = directory->rva;; rva += DESCRIPTOR_SIZE) {
        const std::size_t at = image.OffsetOfRva(rva, DESCRIPTOR_SIZE, "import descriptor");
        const std::uint32_t name_rva = view.U32(at + 12, "import descriptor");
        const std::uint32_t first_thunk = view.U32(at + 16, "import descriptor");
        if (name_rva == 0 && first_thunk == 0) {
            return libraries;
        }
        libraries.push_back(view.CString(image.OffsetOfRva(name_rva, 1, "imported DLL name"),
                                         "imported DLL name"));
    }
}

namespace {

// The names in one import lookup table: 4-byte entries in a PE32 image, 8-byte in PE32+, each
// an ordinal (top bit set) or the address of a 2-byte hint followed by the name; a zero entry
// ends the table.
std::vector<std::string> ReadLookupTable(const PeImage& image, std::uint32_t table_rva) {
    const ByteView view = image.View();
    const std::size_t entry_size = image.pe32_plus ? 8 : 4;
    std::vector<std::string> functions;
    for (std::uint32_t rva = table_rva;; rva += static_cast<std::uint32_t>(entry_size)) {
        const std::size_t at = image.OffsetOfRva(rva, entry_size, "import lookup entry");
        const std::uint32_t low = view.U32(at, "import lookup entry");
        const std::uint32_t high = image.pe32_plus ? view.U32(at + 4, "import lookup entry") : 0;
        if (low == 0 && high == 0) return functions;
        const bool by_ordinal = image.pe32_plus ? (high & 0x80000000u) != 0
                                                : (low & 0x80000000u) != 0;
        if (by_ordinal) {
            functions.push_back("#" + std::to_string(low & 0xFFFFu));
        } else {
            functions.push_back(view.CString(image.OffsetOfRva(low + 2, 1, "imported name"),
                                             "imported name"));
        }
    }
}

}  // namespace

std::vector<PeImportedLibrary> ReadImports(const PeImage& image) {
    constexpr std::size_t DESCRIPTOR_SIZE = 20;
    std::vector<PeImportedLibrary> imports;
    const PeDataDirectory* directory = image.Directory(DIRECTORY_IMPORT);
    if (directory == nullptr) {
        return imports;
    }
    const ByteView view = image.View();
    for (std::uint32_t rva = directory->rva;; rva += DESCRIPTOR_SIZE) {
        const std::size_t at = image.OffsetOfRva(rva, DESCRIPTOR_SIZE, "import descriptor");
        const std::uint32_t lookup_rva = view.U32(at, "import descriptor");
        const std::uint32_t name_rva = view.U32(at + 12, "import descriptor");
        const std::uint32_t first_thunk = view.U32(at + 16, "import descriptor");
        if (name_rva == 0 && first_thunk == 0) {
            return imports;
        }
        // Without a lookup table the address table, unbound in the file, holds the same.
        imports.push_back(
            {view.CString(image.OffsetOfRva(name_rva, 1, "imported DLL name"),
                          "imported DLL name"),
             ReadLookupTable(image, lookup_rva != 0 ? lookup_rva : first_thunk)});
    }
}
