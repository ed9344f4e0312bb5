// Readers of three data directories of a PE image: exports, imports and resources.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tools/pecheck/pe_image.h"

struct PeExport {
    std::string name;
    std::uint32_t rva;                  // address of the exported function or data
};

struct PeExports {
    std::uint32_t address_count;        // entries of the address table, named or not
    std::vector<PeExport> named;
};

// An empty result when the image has no export directory.
PeExports ReadExports(const PeImage& image);

// Names of the DLLs the image imports from, in the order of the import directory.
std::vector<std::string> ReadImportedLibraries(const PeImage& image);

struct PeImportedLibrary {
    std::string name;                   // the DLL, as the import directory spells it
    std::vector<std::string> functions; // by name, or "#N" for one imported by ordinal N
};

// Every DLL the image imports from with the functions it takes from each, in directory order.
std::vector<PeImportedLibrary> ReadImports(const PeImage& image);

// A resource type or resource name: a numeric id, or a string (then `id` is unused).
struct ResourceKey {
    bool is_string;
    std::uint32_t id;
    std::string text;                   // ASCII; other characters read as '?'

    std::string Describe() const;       // "2" or "\"SOUND\""
};

inline constexpr std::uint32_t RESOURCE_TYPE_BITMAP = 2;   // RT_BITMAP

struct PeResource {
    ResourceKey type;
    ResourceKey name;
    std::uint32_t language;
    std::uint32_t data_rva;
    std::uint32_t size;                 // bytes of data
    std::size_t name_entry_offset;      // file offset of the directory entry naming it
    std::size_t data_entry_offset;      // file offset of its data entry (RVA, size)
};

// Every resource of the three-level resource tree (type, name, language); empty when the image
// has no resource directory.
std::vector<PeResource> ReadResources(const PeImage& image);

std::span<const std::uint8_t> ResourceData(const PeImage& image, const PeResource& resource);
