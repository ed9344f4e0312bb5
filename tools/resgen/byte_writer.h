// Little-endian byte output for the bitmap and sound files.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Collects bytes in memory. U16 and U32 split their value into low and high halves and write the
// low half first, so U32(0x11223344) appends 44 33 22 11.
class ByteWriter {
public:
    void U8(std::uint8_t value) { bytes_.push_back(value); }
    void U16(std::uint16_t value) {
        U8(static_cast<std::uint8_t>(value));
        U8(static_cast<std::uint8_t>(value >> 8));
    }
    void U32(std::uint32_t value) {
        U16(static_cast<std::uint16_t>(value));
        U16(static_cast<std::uint16_t>(value >> 16));
    }
    void Text(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }
    // Moves the buffer out to the caller, so it is meant to be called once, after the last write.
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};
