// The version resource of a PE file (resource type 16), which Windows reads for the file's
// properties: a tree of blocks, each a key, a value and child blocks, whose root value is the
// fixed file information (the version numbers, the file's type).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

inline constexpr std::uint32_t RESOURCE_TYPE_VERSION = 16;  // RT_VERSION
inline constexpr std::uint32_t FIXED_FILE_INFO_SIGNATURE = 0xFEEF04BD;
inline constexpr std::uint32_t FILE_TYPE_DLL = 2;            // VFT_DLL

struct VersionBlock {
    std::string key;                    // ASCII; other characters read as '?'
    bool is_text;                       // the value is UTF-16 text (a string of a string table)
    std::vector<std::uint8_t> value;    // the value's bytes as stored
    std::vector<VersionBlock> children;

    // The text of a text value up to its first NUL, ASCII as the key.
    std::string Text() const;
    // The first child with this key, or none.
    const VersionBlock* Child(const std::string& child_key) const;
};

// Parses the resource's data; throws PeFormatError when a block is shorter than its header or
// runs past the block holding it.
VersionBlock ParseVersionResource(std::span<const std::uint8_t> data);

// The root value's words (VS_FIXEDFILEINFO).
struct FixedFileInfo {
    std::uint32_t signature;
    std::uint32_t file_version[2];      // most significant word first: major<<16|minor, ...
    std::uint32_t product_version[2];
    std::uint32_t file_type;
};

// Throws PeFormatError when the root value is too short to hold it.
FixedFileInfo ReadFixedFileInfo(const VersionBlock& root);
