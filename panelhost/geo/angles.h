// Degrees and radians on the host side: one factor, the double nearest pi / 180.
#pragma once

#include <numbers>

namespace geo {

inline constexpr double kRadPerDeg = std::numbers::pi / 180;

constexpr double Radians(double deg) { return deg * kRadPerDeg; }
constexpr double Degrees(double rad) { return rad / kRadPerDeg; }

}  // namespace geo
