// Whole degrees and minutes to radians, for every layer that turns an angle written that way
// into the radians the unit stores and navigates with. The unit rounds such an angle in two
// orders: a waypoint keyed in or imported multiplies by the reciprocals of 60 and 180, the
// present position divides by them. As doubles the two differ in the last bit for about a
// quarter of all angles, so each keeps its own function and neither stands in for the other.
#pragma once

#include "host/angles.h"

// degrees: whole degrees; minutes: the minutes beyond them. Returns
// (degrees + minutes x 1/60) x pi x 1/180: a keyed or imported waypoint's angle, before its
// hemisphere's sign is applied.
constexpr double RadiansFromDegreesMinutes(double degrees, double minutes) {
    return (degrees + minutes * (1.0 / MINUTES_PER_DEG)) * PI * (1.0 / HALF_TURN_DEG);
}

// whole: signed whole degrees; minutes: signed minutes beyond them, which may be a small
// remainder of the other sign. Returns (whole + minutes / 60) x pi / 180: the present
// position's angle.
constexpr double RadiansFromDegreesMinutesDividing(double whole, double minutes) {
    return (whole + minutes / MINUTES_PER_DEG) * PI / HALF_TURN_DEG;
}
