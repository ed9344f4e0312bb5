// Angles as the unit computes with them: pi, the turn, the degree and its minutes, at the exact
// bits the unit's arithmetic is defined with. Every layer of the unit and every host may take
// them from here. Data only.
#pragma once

#include <bit>
#include <cstdint>
#include <numbers>

// The double nearest to pi, which is std::numbers::pi.
inline constexpr double PI = std::numbers::pi;
inline constexpr double TWO_PI = 6.283185307179586;
inline constexpr double RAD_PER_DEG = 0.017453292519943295;    // pi / 180
inline constexpr double DEG_PER_RAD = 57.29577951308232;       // 180 / pi

inline constexpr double HALF_TURN_DEG = 180;
inline constexpr double FULL_TURN_DEG = 360;
inline constexpr double MINUTES_PER_DEG = 60;

static_assert(std::bit_cast<std::uint64_t>(PI) == 0x400921FB54442D18);
static_assert(std::bit_cast<std::uint64_t>(TWO_PI) == 0x401921FB54442D18);
static_assert(std::bit_cast<std::uint64_t>(RAD_PER_DEG) == 0x3F91DF46A2529D39);
static_assert(std::bit_cast<std::uint64_t>(DEG_PER_RAD) == 0x404CA5DC1A63C1F8);
