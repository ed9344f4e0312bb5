// Real-to-integer conversions of the unit. Every conversion truncates toward zero; a value
// outside the target's range saturates and a value that is not a number gives 0, so no
// conversion is ever undefined.
#pragma once

#include <cstdint>

inline std::int32_t TruncToI32(double value) {
    if (!(value == value)) return 0;
    if (value >= 2147483647.0) return INT32_MAX;
    if (value <= -2147483648.0) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

// A value stored in an 8-bit field: truncated, then its low 8 bits.
inline std::uint8_t LowByte(double value) {
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(TruncToI32(value)) & 0xFFu);
}
