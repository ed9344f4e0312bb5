// Numbers in the unit's text files, always in the C locale's form whatever locale the process
// has set: a point as the decimal mark, no grouping. The scanners read like the matching scanf
// conversions and the formatter writes the same bytes as printf.
#pragma once

#include <cstddef>
#include <cstdint>

// Skips the white space scanf skips (blank, tab, line feed, vertical tab, form feed, return).
const char* SkipSpace(const char* text);

// "%d": optional white space, an optional sign and at least one digit. A value beyond the
// 32-bit range saturates. Returns the position after the number, or null when none is there.
const char* ScanInt32(const char* text, std::int32_t* value);

// "%f" into a 32-bit float: decimal or hexadecimal notation, "inf", "nan". A value beyond the
// float's range becomes an infinity of its sign, a value too small for it a zero of its sign.
// Returns the position after the number, or null when none is there.
const char* ScanFloat(const char* text, float* value);

// "%d" of `value`, then "%.8f" of each coordinate: writes no terminating zero and returns the
// number of characters written, or 0 when `room` is too small.
std::size_t FormatInt(std::int32_t value, char* out, std::size_t room);
std::size_t FormatFixed8(double value, char* out, std::size_t room);
