// Bounds-checked little-endian reads from the bytes of a file. A read past the end throws
// PeFormatError naming what was being read and where, so a truncated or corrupt file is
// reported instead of read out of bounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

class PeFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Hex(std::uint64_t value);

class ByteView {
public:
    explicit ByteView(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t size() const { return bytes_.size(); }

    // Throws unless `count` bytes from `offset` lie inside the file.
    void Require(std::size_t offset, std::size_t count, std::string_view what) const;

    std::uint16_t U16(std::size_t offset, std::string_view what) const;
    std::uint32_t U32(std::size_t offset, std::string_view what) const;
    std::span<const std::uint8_t> Bytes(std::size_t offset, std::size_t count,
                                        std::string_view what) const;
    // A NUL-terminated ASCII string starting at `offset`; the NUL must lie inside the file.
    std::string CString(std::size_t offset, std::string_view what) const;

private:
    std::span<const std::uint8_t> bytes_;
};
