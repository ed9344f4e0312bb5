// The headers of a Portable Executable file (a Windows program or DLL): the file header, the
// optional header's entry point and data directories, and the section table, with the mapping
// from a relative virtual address (RVA) to a file offset.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/pecheck/byte_view.h"

inline constexpr std::uint16_t MACHINE_I386 = 0x014C;
inline constexpr std::uint16_t MACHINE_AMD64 = 0x8664;
inline constexpr std::uint16_t FILE_CHARACTERISTIC_DLL = 0x2000;

enum DataDirectoryIndex : std::size_t {
    DIRECTORY_EXPORT = 0,
    DIRECTORY_IMPORT = 1,
    DIRECTORY_RESOURCE = 2,
    DIRECTORY_TLS = 9,
};

struct PeSection {
    std::string name;                   // e.g. ".rsrc"
    std::uint32_t virtual_address;      // RVA of the section's first byte when loaded
    std::uint32_t virtual_size;         // bytes when loaded
    std::uint32_t raw_offset;           // file offset of its data
    std::uint32_t raw_size;             // bytes of data in the file
    std::uint32_t characteristics;      // IMAGE_SCN_* bits
};

struct PeDataDirectory {
    std::uint32_t rva;                  // 0 when the directory is absent
    std::uint32_t size;
};

struct PeImage {
    std::vector<std::uint8_t> bytes;    // the whole file
    std::uint16_t machine;              // MACHINE_*
    std::uint16_t characteristics;      // file header characteristics
    bool pe32_plus;                     // 64-bit optional header
    std::uint32_t entry_point_rva;      // 0: no entry point
    std::vector<PeSection> sections;
    std::vector<PeDataDirectory> directories;

    ByteView View() const { return ByteView(bytes); }
    const PeDataDirectory* Directory(DataDirectoryIndex index) const;
    // File offset of `count` bytes at `rva`; throws PeFormatError when they are in no section
    // or not in the file.
    std::size_t OffsetOfRva(std::uint32_t rva, std::size_t count, std::string_view what) const;
};

// Parses the headers and checks that every section's data lies inside the file.
PeImage ParsePeImage(std::vector<std::uint8_t> bytes);

// The whole file; throws std::runtime_error naming the file when it cannot be read.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path);
