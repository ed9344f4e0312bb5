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
