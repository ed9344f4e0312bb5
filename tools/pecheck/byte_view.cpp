// Bounds-checked little-endian reads from a file's bytes.
#include "tools/pecheck/byte_view.h"

#include <algorithm>
#include <cstdio>

// 24 characters hold "0x", up to 16 hex digits and the NUL.
std::string Hex(std::uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
    return text;
}

void ByteView::Require(std::size_t offset, std::size_t count, std::string_view what) const {
    // Written so nothing can wrap: offset is checked against the size first, then count against
    // the bytes that remain. With 100 bytes, offset 98 and count 4, 4 > 2 throws. An offset equal
    // to the size with count 0 passes.
    if (offset > bytes_.size() || count > bytes_.size() - offset) {
        throw PeFormatError(std::string(what) + ": " + std::to_string(count) +
                            " bytes at file offset " + Hex(offset) +
                            " lie past the end of the file (" + std::to_string(bytes_.size()) +
                            " bytes); is the file truncated?");
    }
}

std::uint16_t ByteView::U16(std::size_t offset, std::string_view what) const {
    Require(offset, 2, what);
    // Little endian, low byte first: the bytes 0x34 0x12 read as 0x1234.
    return static_cast<std::uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
}

std::uint32_t ByteView::U32(std::size_t offset, std::string_view what) const {
    Require(offset, 4, what);
    return static_cast<std::uint32_t>(bytes_[offset]) |
           static_cast<std::uint32_t>(bytes_[offset + 1]) << 8 |
           static_cast<std::uint32_t>(bytes_[offset + 2]) << 16 |
           static_cast<std::uint32_t>(bytes_[offset + 3]) << 24;
}

std::span<const std::uint8_t> ByteView::Bytes(std::size_t offset, std::size_t count,
                                              std::string_view what) const {
    Require(offset, count, what);
    return bytes_.subspan(offset, count);
}

std::string ByteView::CString(std::size_t offset, std::string_view what) const {
    // Requiring the first byte means an offset at or past the end is reported as lying outside the
    // file, not as an unterminated string.
    Require(offset, 1, what);
    const auto rest = bytes_.subspan(offset);
    const auto end = std::find(rest.begin(), rest.end(), std::uint8_t{0});
    if (end == rest.end()) {
        throw PeFormatError(std::string(what) + ": the string at file offset " + Hex(offset) +
                            " has no terminating NUL before the end of the file");
    }
    // The NUL is left out, so a NUL at offset itself yields an empty string.
    return std::string(rest.begin(), end);
}
