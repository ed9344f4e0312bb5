// Reads a PE file's version resource into its tree of blocks, the fixed file information at
// the root.
#include "tools/pecheck/version_resource.h"

#include "tools/pecheck/byte_view.h"

namespace {

constexpr std::size_t BLOCK_HEADER = 6;     // length, value length, type: three 16-bit words
constexpr std::size_t FIXED_FILE_INFO_SIZE = 52;

// Rounds up to a multiple of four; for example, 6 becomes 8 and 8 stays 8.
std::size_t Align4(std::size_t offset) {
    return (offset + 3) & ~std::size_t{3};
}

// Joins byte pairs as little-endian units and stops at the first zero unit or at the end; an odd
// trailing byte is ignored.
std::string Ascii(std::span<const std::uint8_t> units) {
    std::string text;
    for (std::size_t i = 0; i + 1 < units.size(); i += 2) {
        const unsigned unit = units[i] | units[i + 1] << 8;
        if (unit == 0) break;
        text += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return text;
}

// The block at `at`, which must end by `limit`. Offsets are from the start of the resource
// data, which Windows aligns to four bytes, as the format's padding assumes.
VersionBlock ParseBlock(const ByteView& view, std::size_t at, std::size_t limit) {
    const std::string where = "version block at offset " + std::to_string(at);
    const std::uint16_t length = view.U16(at, where);
    const std::uint16_t value_length = view.U16(at + 2, where);
    const std::uint16_t type = view.U16(at + 4, where);
    // length covers the header, key, value and children. The minimum of 8 is the 6-byte header
    // plus the key's NUL terminator.
    if (length < BLOCK_HEADER + 2 || at + length > limit) {
        throw PeFormatError(where + ": length " + std::to_string(length) +
                            " does not fit in the block holding it");
    }
    const std::size_t end = at + length;
    std::size_t key_end = at + BLOCK_HEADER;
    while (key_end + 1 < end && (view.U16(key_end, where) != 0)) key_end += 2;
    // The key is scanned unit by unit from offset 6, and it is an error for the key to reach the
    // block's end without a zero unit.
    if (key_end + 1 >= end) throw PeFormatError(where + ": the key has no terminating NUL");

    VersionBlock block;
    block.key = Ascii(view.Bytes(at + BLOCK_HEADER, key_end - at - BLOCK_HEADER, where));
    block.is_text = type == 1;
    // The value starts at the first 4-byte boundary after the key's NUL.
    const std::size_t value_at = Align4(key_end + 2);
    // A text value's length counts 16-bit units, a binary one's bytes.
    const std::size_t value_size = block.is_text ? value_length * std::size_t{2} : value_length;
    if (value_at + value_size > end) {
        throw PeFormatError(where + " (\"" + block.key + "\"): its value runs past its end");
    }
    const auto value = view.Bytes(value_at, value_size, where);
    block.value.assign(value.begin(), value.end());
    // Children fill the rest of the block, each starting on a 4-byte boundary, and the loop ends
    // when fewer than 6 bytes remain, so trailing padding is skipped. Each child's length is at
    // least 8 once ParseBlock accepts it, so the loop always advances.
    for (std::size_t child = Align4(value_at + value_size); child + BLOCK_HEADER <= end;) {
        block.children.push_back(ParseBlock(view, child, end));
        child = Align4(child + view.U16(child, where));
    }
    return block;
}

// Builds a little-endian 32-bit value; the caller ensures that at+3 is in range.
std::uint32_t Word(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

}  // namespace

std::string VersionBlock::Text() const {
    return Ascii(value);
}

const VersionBlock* VersionBlock::Child(const std::string& child_key) const {
    for (const VersionBlock& child : children)
        if (child.key == child_key) return &child;
    return nullptr;
}

VersionBlock ParseVersionResource(std::span<const std::uint8_t> data) {
    // The whole data is the root's limit, and every offset counts from the start of the data.
    return ParseBlock(ByteView(data), 0, data.size());
}

FixedFileInfo ReadFixedFileInfo(const VersionBlock& root) {
    if (root.value.size() < FIXED_FILE_INFO_SIZE) {
        throw PeFormatError("the version resource's fixed file information is " +
                            std::to_string(root.value.size()) + " bytes, expected " +
                            std::to_string(FIXED_FILE_INFO_SIZE));
    }
    const auto& v = root.value;
    // Reads the signature at 0, the file version at 8 and 12, the product version at 16 and 20,
    // and the file type at 36; the other words of the 52 bytes are not read.
    return {Word(v, 0), {Word(v, 8), Word(v, 12)}, {Word(v, 16), Word(v, 20)}, Word(v, 36)};
}
