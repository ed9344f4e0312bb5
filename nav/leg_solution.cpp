// Leg step: reads the host's speeds, variation, wind and temperature and solves the leg.
#include "nav/leg_solution.h"

#include "binding/host_calls.h"
#include "nav/nav_math.h"

// The sine and cosine terms are computed once and feed both the distance and the reversed course.
// gs_kt must be set before time to go and the wind correction, and course_rad before the heading.
void SolveLeg(InsState& s) {
    const LatitudeTerms pos = TermsOfLatitude(s.pos_lat_rad);
    const LatitudeTerms wpt = {s.wpt_sin_lat, s.wpt_cos_lat};
    const LongitudeTerms dlon = TermsOfLongitudeDifference(s.pos_lon_rad, s.wpt_lon_rad);
    s.dist_nm = LimitLegNm(GreatCircleNm(pos, wpt, dlon));

    // Each LookupVar refreshes that variable's value just before it is converted, so every figure
    // comes from this update's reading.
    LookupVar(&s.mv_ground_speed);
    s.gs_kt = GroundSpeedKt(s.mv_ground_speed.value);
    const TimeToGo ete = TimeToGoOf(s.dist_nm, s.gs_kt);
    s.ete_hours = ete.hours;
    s.ete_whole_hours = ete.whole_hours;
    s.ete_minutes = ete.minutes;

    LookupVar(&s.mv_magvar);
    s.magvar_rad = RadiansFromDegrees(s.mv_magvar.value);
    s.course_rad = CourseWithVariationRad(CourseReversedRad(pos, wpt, dlon), s.magvar_rad);

    LookupVar(&s.mv_wind_speed);
    LookupVar(&s.mv_wind_dir);
    LookupVar(&s.mv_mach);
    LookupVar(&s.mv_oat);
    s.wind_speed_kt = s.mv_wind_speed.value;
    s.wind_dir_rad = RadiansFromDegrees(s.mv_wind_dir.value);
    s.oat_k = KelvinFromCelsius(s.mv_oat.value);
    // The true airspeed uses the kelvin value converted on the line above.
    s.tas_kt = TrueAirspeedKt(s.mv_mach.value, s.oat_k);

    // When gs_kt is 0 this is NO_WIND_CORRECTION, and HeadingDeg then steers the course alone.
    s.wca_sine = WindCorrectionSine(s.gs_kt, s.wind_dir_rad, s.course_rad, s.magvar_rad,
                                    s.wind_speed_kt, s.tas_kt);
    s.hdg_deg = HeadingDeg(s.course_rad, s.wca_sine);
}
