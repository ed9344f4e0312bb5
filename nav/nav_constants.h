// Constants of the navigation computer, at the exact bits its arithmetic is defined with. The
// angle constants it shares with the layers below it and with the hosts are in host/angles.h, the
// air's (kelvin, the speed of sound) beside the host's units in host/host_units.h.
#pragma once

#include <bit>
#include <cstdint>

#include "host/angles.h"
#include "host/host_units.h"

inline constexpr double NM_PER_RAD = 3437.7467707849396;        // 10800 / pi

inline constexpr double MINUTES_PER_HOUR = 60;

// Half the 0.01-minute display step, in degrees: a split takes the nearer whole degree when
// the angle falls short of it by less than this.
inline constexpr double SPLIT_BIAS_DEG = 0.00008333;

inline constexpr double GROUND_SPEED_MIN_KT = 40;
inline constexpr double ARRIVAL_DIST_NM = 0.5;
inline constexpr double DIST_MAX_NM = 999;
inline constexpr double ETE_MAX_HOURS = 24;
inline constexpr double NO_WIND_CORRECTION = -999;

static_assert(std::bit_cast<std::uint64_t>(NM_PER_RAD) == 0x40AADB7E58BD85D9);
static_assert(std::bit_cast<std::uint64_t>(SPLIT_BIAS_DEG) == 0x3F15D82E7FC53224);
