// Navigation mathematics of the unit: free functions on values, with no state and no host call.
// The navigation steps read the host and the state record and hand the values to these.
//
// Notation
//   _rad, _deg   an angle in radians, in degrees
//   _nm, _kt     a distance in nautical miles, a speed in knots
//   _mps         a speed in metres per second
//   _k           a temperature in kelvin
//   _units       a value in the host's own units (host/host_units.h)
//   mv_          a host variable's value as read, before any conversion
//   pos_, wpt_   the present position; the TO waypoint
//   lat          latitude, north positive, [-90, 90] degrees
//   lon          longitude: EAST positive for the present position, WEST positive for a
//                waypoint, as the waypoint file holds it; both in [-180, 180] degrees
//   dlon         pos_lon_rad + wpt_lon_rad: with the two conventions above, the present
//                longitude minus the waypoint's, both taken east positive
//   course_rad   the initial great-circle course with its sign reversed (clockwise angles come
//                out negative), plus the magnetic variation, in (-2 pi, 2 pi)
//   wca_         wind correction angle; wca_sine is its sine
//   hdg_deg      the heading to steer, degrees magnetic, in (0, 360]
//   rem          std::fmod: the remainder with the quotient truncated toward zero, so that its
//                sign follows the dividend
// Every function performs its operations in one fixed order on doubles: the results are the
// unit's exact figures, bit for bit, not approximations of them.
#pragma once

#include <cstdint>

#include "nav/degree_split.h"

// Sine and cosine of one latitude, computed once and shared by distance and course.
struct LatitudeTerms {
    double sin_lat;     // sin(lat_rad)
    double cos_lat;     // cos(lat_rad)
};

// Sine and cosine of dlon, computed once and shared by distance and course.
struct LongitudeTerms {
    double sin_dlon;    // sin(pos_lon_rad + wpt_lon_rad)
    double cos_dlon;    // cos(pos_lon_rad + wpt_lon_rad)
};

// Time to go, split for display.
struct TimeToGo {
    double hours;               // dist_nm / gs_kt, limited to 24 after the split; 0 when stopped
    std::uint8_t whole_hours;   // whole hours of the unlimited quotient, 0 to 24
    double minutes;             // whole minutes beyond them, 0 to 59
};

// Position decoding.

// mv_lat_units: token 71, north positive. Returns degrees, north positive.
double LatitudeDegFromUnits(double mv_lat_units);
// mv_lon_units: token 72, [0, 2^48). Returns degrees east positive, [-180, 180].
double LongitudeDegFromUnits(double mv_lon_units);
// split: a signed split of an angle in degrees (SplitDegrees). Returns the angle in radians
// rebuilt from the whole degrees and minutes.
double RadiansFromSplit(const DegreeSplit& split);
// angle_rad: any angle in radians. Returns it in degrees as angle_rad * 180 / pi.
double DegreesFromRadians(double angle_rad);
// angle_deg: any angle in degrees. Returns it in radians as angle_deg * RAD_PER_DEG.
double RadiansFromDegrees(double angle_deg);

// Great circle.

// lat_rad: latitude, [-pi/2, pi/2].
LatitudeTerms TermsOfLatitude(double lat_rad);
// pos_lon_rad: east positive; wpt_lon_rad: west positive; both [-pi, pi].
LongitudeTerms TermsOfLongitudeDifference(double pos_lon_rad, double wpt_lon_rad);
// Great-circle distance, nautical miles in [0, 10800], unlimited. The cosine of the central
// angle is held to [-1, 1] before its arc cosine, whatever the rounding.
double GreatCircleNm(const LatitudeTerms& pos, const LatitudeTerms& wpt,
                     const LongitudeTerms& dlon);
// dist_nm >= 0. Returns 0 for 0.5 NM or less (arrival), 999 for more than 999, else dist_nm.
double LimitLegNm(double dist_nm);
// Initial great-circle course with its sign reversed, radians in [-pi, pi].
double CourseReversedRad(const LatitudeTerms& pos, const LatitudeTerms& wpt,
                         const LongitudeTerms& dlon);
// course_reversed_rad from CourseReversedRad; magvar_rad: variation, east positive.
// Returns course_rad = (course_reversed_rad rem 2 pi + magvar_rad) rem 2 pi.
double CourseWithVariationRad(double course_reversed_rad, double magvar_rad);

// Speeds and time.

// mv_ground_speed_mps: token 832. Returns knots; 0 at 40 kt or less.
double GroundSpeedKt(double mv_ground_speed_mps);
// dist_nm: [0, 999]; gs_kt: 0 or above 40. All zero when gs_kt is 0.
TimeToGo TimeToGoOf(double dist_nm, double gs_kt);
// oat_c: token 341, degrees Celsius. Returns kelvin.
double KelvinFromCelsius(double oat_c);
// mv_mach_units: token 64, Mach x 20480; oat_k: kelvin, >= 0. Returns knots.
double TrueAirspeedKt(double mv_mach_units, double oat_k);

// Wind correction and heading.

// gs_kt: as GroundSpeedKt returns it; wind_dir_rad: direction the wind blows from, true;
// course_rad and magvar_rad as above; wind_speed_kt >= 0; tas_kt >= 0. Returns
// sin(wind_dir_rad + course_rad - magvar_rad) x wind_speed_kt / tas_kt, the sine of the angle
// the heading turns into the wind; NO_WIND_CORRECTION (-999) when gs_kt is 0 or the sine's
// magnitude exceeds 1; NaN when it cannot be formed (no wind and no airspeed).
double WindCorrectionSine(double gs_kt, double wind_dir_rad, double course_rad,
                          double magvar_rad, double wind_speed_kt, double tas_kt);
// course_rad as above; wca_sine from WindCorrectionSine. Returns hdg_deg in (0, 360]: the
// course turned by the wind correction angle when there is one, and an angle of exactly 0
// gives 360, never 0.
double HeadingDeg(double course_rad, double wca_sine);

// Steering.

// dist_nm after LimitLegNm. True at 0.5 NM or less: the waypoint is reached.
bool Arrived(double dist_nm);
// hdg_deg: (0, 360]. The heading bug's value: whole degrees, truncated, 0 to 360.
std::uint32_t HeadingBugValue(double hdg_deg);
