// What a plan file's bytes must be before they are read as a plan: not too many, not UTF-16 or
// binary; and whether they are XML.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace plan {

// The largest plan file read: a plan of the unit's 99 waypoints takes 6 kB as text and some
// 60 kB as the simulator's XML.
inline constexpr std::size_t kMaxPlanBytes = 1024 * 1024;

// Throws PlanError naming `path` for more than kMaxPlanBytes, a UTF-16 byte-order mark, or a
// NUL byte (with its line): text that is not UTF-8 or a single-byte code page.
void CheckPlanBytes(const std::filesystem::path& path, std::string_view bytes);

// Whether the first thing after a UTF-8 byte-order mark and blanks is '<'.
bool LooksLikeXml(std::string_view bytes);

}  // namespace plan
