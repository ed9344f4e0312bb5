// The units in which the panel host carries its variables: facts of the host's interface, the
// same for the module that reads them and for a host that feeds them. Data, and the constexpr
// conversions a host feeds a person's figures through.
#pragma once

#include <bit>
#include <cstdint>

// Token 1 counts 18 ticks a second; it is the unit's only clock.
inline constexpr int TICKS_PER_SECOND = 18;

// Token 71: latitude, north positive, in units of which this many make one degree. The six
// decimals are the host's own figure, not a longer expansion of 111130.5555...
inline constexpr double LAT_UNITS_PER_DEG = 111130.555557;

// Token 72: longitude as a 48-bit angle running once round the circle eastward from 0, this
// many units a degree (not 2^48 / 360 = 781874935307.3778: with this one, 2^47 + 4 units are
// exactly 180 degrees).
inline constexpr double LON_UNITS_PER_DEG = 781874935307.4;

// Token 72 values strictly above this (2^47 + 4) stand for the western half of the circle.
inline constexpr double LON_WEST_HALF_ABOVE = 140737488355332.0;

// Token 64: Mach number times this.
inline constexpr double MACH_UNITS = 20480;

// Token 832 is in metres per second; knots are nautical miles of 1852 m an hour. Conversions
// multiply and divide by these two in turn, so that each rounds as it always has.
inline constexpr double METRES_PER_NM = 1852;
inline constexpr double SECONDS_PER_HOUR = 3600;
inline constexpr double METRES_PER_SECOND_PER_KNOT = METRES_PER_NM / SECONDS_PER_HOUR;

// The air: token 341 is in degrees Celsius, and the speed of sound in knots is
// sqrt(SOUND_SPEED_SQ_KT2_PER_K * (oat_c + KELVIN_AT_ZERO_CELSIUS)), the relation by which the
// unit turns Mach into true airspeed and a host turns true airspeed into Mach.
inline constexpr double KELVIN_AT_ZERO_CELSIUS = 273.15;
inline constexpr double SOUND_SPEED_SQ_KT2_PER_K = 1517;

// A person's figures in the host's units.
// Token 71 from degrees north.
constexpr double LatitudeUnits(double lat_deg) { return lat_deg * LAT_UNITS_PER_DEG; }
// Token 72 from degrees east, west negative: the host's angle runs eastward from 0 to 360.
constexpr double LongitudeUnits(double lon_deg) {
    return (lon_deg < 0 ? lon_deg + 360 : lon_deg) * LON_UNITS_PER_DEG;
}
// Token 832 from knots.
constexpr double MetresPerSecond(double knots) {
    return knots * METRES_PER_NM / SECONDS_PER_HOUR;
}
// Token 64 from a Mach number.
constexpr double MachUnits(double mach) { return mach * MACH_UNITS; }

static_assert(std::bit_cast<std::uint64_t>(LAT_UNITS_PER_DEG) == 0x40FB21A8E38FBCA1);
static_assert(std::bit_cast<std::uint64_t>(KELVIN_AT_ZERO_CELSIUS) == 0x4071126666666666);
static_assert(std::bit_cast<std::uint64_t>(LON_UNITS_PER_DEG) == 0x4266C16C16C16CCD);
static_assert(LON_WEST_HALF_ABOVE == 140737488355328.0 + 4);   // 2^47 + 4, exactly
