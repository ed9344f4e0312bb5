// Constants of the navigation computer, at the exact bits its arithmetic is defined with. The
// angle constants it shares with the layers below it and with the hosts are in host/angles.h.
#pragma once

#include <bit>
#include <cstdint>

#include "host/angles.h"

inline constexpr double NM_PER_RAD = 3437.7467707849396;        // 10800 / pi
inline constexpr double KELVIN_AT_ZERO_CELSIUS = 273.15;

inline constexpr double MINUTES_PER_HOUR = 60;

// Square of the speed of sound in knots per kelvin of air temperature: the speed of sound is
// sqrt(SOUND_SPEED_SQ_KT2_PER_K * oat_k) knots.
inline constexpr double SOUND_SPEED_SQ_KT2_PER_K = 1517;

// Half the 0.01-minute display step, in degrees: a split takes the nearer whole degree when
// the angle falls short of it by less than this.
inline constexpr double SPLIT_BIAS_DEG = 0.00008333;

inline constexpr double GROUND_SPEED_MIN_KT = 40;
inline constexpr double ARRIVAL_DIST_NM = 0.5;
inline constexpr double DIST_MAX_NM = 999;
inline constexpr double ETE_MAX_HOURS = 24;
inline constexpr double NO_WIND_CORRECTION = -999;

static_assert(std::bit_cast<std::uint64_t>(NM_PER_RAD) == 0x40AADB7E58BD85D9);
static_assert(std::bit_cast<std::uint64_t>(KELVIN_AT_ZERO_CELSIUS) == 0x4071126666666666);
static_assert(std::bit_cast<std::uint64_t>(SPLIT_BIAS_DEG) == 0x3F15D82E7FC53224);
