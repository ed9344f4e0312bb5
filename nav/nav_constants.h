// Constants of the navigation computer, at the exact bits its arithmetic is defined with.
#pragma once

#include <bit>
#include <cstdint>

inline constexpr double PI = 3.141592653589793;
inline constexpr double TWO_PI = 6.283185307179586;
inline constexpr double RAD_PER_DEG = 0.017453292519943295;
inline constexpr double DEG_PER_RAD = 57.29577951308232;
inline constexpr double NM_PER_RAD = 3437.7467707849396;        // 10800 / pi
inline constexpr double KELVIN_AT_ZERO_CELSIUS = 273.15;

// Half the 0.01-minute display step, in degrees: a split takes the nearer whole degree when
// the angle falls short of it by less than this.
inline constexpr double SPLIT_BIAS_DEG = 0.00008333;

inline constexpr double LAT_UNITS_PER_DEG = 111130.555557;
inline constexpr double LON_UNITS_PER_DEG = 781874935307.4;
inline constexpr double LON_WEST_HALF_ABOVE = 140737488355332.0;   // 2^47 + 4

inline constexpr double GROUND_SPEED_MIN_KT = 40;
inline constexpr double ARRIVAL_DIST_NM = 0.5;
inline constexpr double DIST_MAX_NM = 999;
inline constexpr double ETE_MAX_HOURS = 24;
inline constexpr double NO_WIND_CORRECTION = -999;
inline constexpr double MACH_UNITS = 20480;

static_assert(std::bit_cast<std::uint64_t>(PI) == 0x400921FB54442D18);
static_assert(std::bit_cast<std::uint64_t>(TWO_PI) == 0x401921FB54442D18);
static_assert(std::bit_cast<std::uint64_t>(RAD_PER_DEG) == 0x3F91DF46A2529D39);
static_assert(std::bit_cast<std::uint64_t>(DEG_PER_RAD) == 0x404CA5DC1A63C1F8);
static_assert(std::bit_cast<std::uint64_t>(NM_PER_RAD) == 0x40AADB7E58BD85D9);
static_assert(std::bit_cast<std::uint64_t>(KELVIN_AT_ZERO_CELSIUS) == 0x4071126666666666);
static_assert(std::bit_cast<std::uint64_t>(SPLIT_BIAS_DEG) == 0x3F15D82E7FC53224);
