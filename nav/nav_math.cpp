// Navigation mathematics on values: position decoding, great circle, speeds, wind and heading.
#include "nav/nav_math.h"

#include <cmath>

#include "host/host_units.h"
#include "nav/nav_constants.h"
#include "state/conversions.h"
#include "state/degrees_minutes.h"

double LatitudeDegFromUnits(double mv_lat_units) {
    return mv_lat_units / LAT_UNITS_PER_DEG;
}

double LongitudeDegFromUnits(double mv_lon_units) {
    // The 48-bit angle runs once round the circle; its upper half is the western hemisphere.
    return mv_lon_units > LON_WEST_HALF_ABOVE ? mv_lon_units / LON_UNITS_PER_DEG - FULL_TURN_DEG
                                              : mv_lon_units / LON_UNITS_PER_DEG;
}

double RadiansFromSplit(const DegreeSplit& split) {
    return RadiansFromDegreesMinutesDividing(split.whole, split.minutes);
}

double DegreesFromRadians(double angle_rad) {
    return angle_rad * HALF_TURN_DEG / PI;
}

double RadiansFromDegrees(double angle_deg) {
    return angle_deg * RAD_PER_DEG;
}

LatitudeTerms TermsOfLatitude(double lat_rad) {
    return {std::sin(lat_rad), std::cos(lat_rad)};
}

// A sum, because the waypoint is stored west positive. For example, a position at 10 E with a
// waypoint at 5 W (stored +5) gives 10 + 5 = 15 degrees, which is 10 - (-5).
LongitudeTerms TermsOfLongitudeDifference(double pos_lon_rad, double wpt_lon_rad) {
    const double dlon = pos_lon_rad + wpt_lon_rad;
    return {std::sin(dlon), std::cos(dlon)};
}

double GreatCircleNm(const LatitudeTerms& pos, const LatitudeTerms& wpt,
                     const LongitudeTerms& dlon) {
    double a = pos.sin_lat * wpt.sin_lat + pos.cos_lat * wpt.cos_lat * dlon.cos_dlon;
    // Where the two points coincide, rounding can leave a just above 1. Clamping it gives acos 0,
    // so 0 NM instead of NaN.
    if (a >= 1) {
        a = 1;
    } else if (a < -1) {
        a = -1;
    }
    return std::acos(a) * NM_PER_RAD;
}

double LimitLegNm(double dist_nm) {
    // Written as a negation, so that a NaN distance also becomes 0. For example, 0.5 gives 0 and
    // 1000 gives 999.
    if (!(dist_nm > ARRIVAL_DIST_NM)) dist_nm = 0;
    if (dist_nm > DIST_MAX_NM) dist_nm = DIST_MAX_NM;
    return dist_nm;
}

// Example: from 0,0 to 0 N 10 E (stored -10), dlon is -10 degrees, y = sin(-10°) < 0 and x = 0, so
// atan2 gives -pi/2. That is the eastward course of 90 degrees with its sign reversed.
double CourseReversedRad(const LatitudeTerms& pos, const LatitudeTerms& wpt,
                         const LongitudeTerms& dlon) {
    const double y = wpt.cos_lat * dlon.sin_dlon;
    const double x = pos.cos_lat * wpt.sin_lat - pos.sin_lat * wpt.cos_lat * dlon.cos_dlon;
    return std::atan2(y, x);
}

double CourseWithVariationRad(double course_reversed_rad, double magvar_rad) {
    // fmod keeps the dividend's sign, so both steps stay within (-2 pi, 2 pi) without folding into
    // [0, 2 pi).
    const double course_rad = std::fmod(course_reversed_rad, TWO_PI);
    return std::fmod(course_rad + magvar_rad, TWO_PI);
}

double GroundSpeedKt(double mv_ground_speed_mps) {
    const double gs_kt = mv_ground_speed_mps * SECONDS_PER_HOUR / METRES_PER_NM;
    // Exactly 40 kt also reads 0, because the test is strict.
    return gs_kt > GROUND_SPEED_MIN_KT ? gs_kt : 0;
}

TimeToGo TimeToGoOf(double dist_nm, double gs_kt) {
    // Returns all zeros whenever gs_kt is 0 or a NaN.
    if (!(gs_kt > GROUND_SPEED_MIN_KT)) return {0, 0, 0};
    TimeToGo ete;
    // Example: 300 NM at 200 kt gives hours 1.5, whole_hours 1 and minutes 30.
    ete.hours = dist_nm / gs_kt;
    const std::int32_t whole_hours = TruncToI32(ete.hours);
    ete.whole_hours = LowByte(whole_hours);
    ete.minutes = TruncToI32((ete.hours - whole_hours) * MINUTES_PER_HOUR);
    // Hours and minutes come from the unlimited quotient: at most 24 h 58 min.
    if (ete.hours > ETE_MAX_HOURS) ete.hours = ETE_MAX_HOURS;
    return ete;
}

double KelvinFromCelsius(double oat_c) {
    return oat_c + KELVIN_AT_ZERO_CELSIUS;
}

double TrueAirspeedKt(double mv_mach_units, double oat_k) {
    // The square root is the speed of sound in knots at oat_k, scaled by the Mach number recovered
    // from the host's units.
    return std::sqrt(SOUND_SPEED_SQ_KT2_PER_K * oat_k) * (mv_mach_units / MACH_UNITS);
}

// The wind blows from wind_dir_rad (true); course_rad - magvar_rad is the true course
// reversed, so their sum is the wind's angle off the course.
double WindCorrectionSine(double gs_kt, double wind_dir_rad, double course_rad,
                          double magvar_rad, double wind_speed_kt, double tas_kt) {
    if (!(gs_kt > GROUND_SPEED_MIN_KT)) return NO_WIND_CORRECTION;
    const double wca_sine =
        std::sin(wind_dir_rad + course_rad - magvar_rad) * (wind_speed_kt / tas_kt);
    // A magnitude above 1 has no arc sine, so the sentinel is returned. A NaN passes through,
    // since fabs(NaN) > 1 is false.
    return std::fabs(wca_sine) > 1 ? NO_WIND_CORRECTION : wca_sine;
}

double HeadingDeg(double course_rad, double wca_sine) {
    double angle_rad = course_rad;
    if (wca_sine != NO_WIND_CORRECTION && !std::isnan(wca_sine)) {
        // The correction is applied only when it was actually formed. Otherwise angle_rad stays as
        // the course.
        angle_rad = std::fmod(course_rad - std::asin(wca_sine), TWO_PI);
    }
    // The reversed angle back to a compass heading.
    double hdg_deg = angle_rad * DEG_PER_RAD;
    // Example: -pi/2 gives -90, fails the first test, and is negated to 90. An angle of 0 gives
    // 360. A positive 5.73 degrees gives 354.27.
    if (hdg_deg >= 0) hdg_deg = FULL_TURN_DEG - hdg_deg;
    if (hdg_deg < 0) hdg_deg = -hdg_deg;
    return hdg_deg;
}

bool Arrived(double dist_nm) {
    // A NaN distance counts as arrived.
    return !(dist_nm > ARRIVAL_DIST_NM);
}

std::uint32_t HeadingBugValue(double hdg_deg) {
    // Truncates, so 359.9 gives 359 and 360 stays 360.
    return static_cast<std::uint32_t>(TruncToI32(hdg_deg));
}
