#include "nav/leg_solution.h"

#include <cmath>

#include "binding/host_calls.h"
#include "nav/nav_constants.h"
#include "state/conversions.h"
#include "state/ins_state.h"

namespace {

// Great-circle distance. The waypoint longitude is west positive and the present one east
// positive, so their sum is the longitude difference.
void SolveDistance(InsState& s) {
    double a = std::sin(s.pos_lat_rad) * std::sin(s.wpt_lat_rad) +
               std::cos(s.pos_lat_rad) * std::cos(s.wpt_lat_rad) *
                   std::cos(s.pos_lon_rad + s.wpt_lon_rad);
    if (a >= 1) {
        a = 1;
    } else if (a < -1) {
        a = -1;
    }
    s.dist_nm = std::acos(a) * NM_PER_RAD;
    if (!(s.dist_nm > ARRIVAL_DIST_NM)) s.dist_nm = 0;
    if (s.dist_nm > DIST_MAX_NM) s.dist_nm = DIST_MAX_NM;
}

void SolveGroundSpeedAndTime(InsState& s) {
    LookupVar(&s.mv_ground_speed);
    s.gs_kt = s.mv_ground_speed.value * 3600 / 1852;
    if (!(s.gs_kt > GROUND_SPEED_MIN_KT)) s.gs_kt = 0;

    if (s.gs_kt > GROUND_SPEED_MIN_KT) {
        s.ete_hours = s.dist_nm / s.gs_kt;
        const std::int32_t whole_hours = TruncToI32(s.ete_hours);
        s.ete_whole_hours = LowByte(whole_hours);
        s.ete_minutes = TruncToI32((s.ete_hours - whole_hours) * 60);
        if (s.ete_hours > ETE_MAX_HOURS) s.ete_hours = ETE_MAX_HOURS;
    } else {
        s.ete_hours = 0;
        s.ete_whole_hours = 0;
        s.ete_minutes = 0;
    }
}

// Initial great-circle course with its sign reversed (clockwise angles come out negative),
// plus the magnetic variation.
void SolveCourse(InsState& s) {
    LookupVar(&s.mv_magvar);
    s.magvar_rad = s.mv_magvar.value * RAD_PER_DEG;

    const double lon_difference = s.pos_lon_rad + s.wpt_lon_rad;
    const double y = std::cos(s.wpt_lat_rad) * std::sin(lon_difference);
    const double x = std::cos(s.pos_lat_rad) * std::sin(s.wpt_lat_rad) -
                     std::sin(s.pos_lat_rad) * std::cos(s.wpt_lat_rad) * std::cos(lon_difference);
    s.course_rad = std::fmod(std::atan2(y, x), TWO_PI);
    s.course_rad = std::fmod(s.course_rad + s.magvar_rad, TWO_PI);
}

void ReadAirData(InsState& s) {
    LookupVar(&s.mv_wind_speed);
    LookupVar(&s.mv_wind_dir);
    LookupVar(&s.mv_mach);
    LookupVar(&s.mv_oat);
    s.wind_speed_kt = s.mv_wind_speed.value;
    s.wind_dir_rad = s.mv_wind_dir.value * RAD_PER_DEG;
    s.oat_k = s.mv_oat.value + KELVIN_AT_ZERO_CELSIUS;
    s.tas_kt = std::sqrt(1517 * s.oat_k) * (s.mv_mach.value / MACH_UNITS);
}

// Heading to steer, degrees magnetic in (0, 360]. The wind blows from wind_dir_rad (true);
// course_rad - magvar_rad is the true course reversed, so their sum is the wind's angle off
// the course, and the correction turns the heading into the wind.
void SolveHeading(InsState& s) {
    if (s.gs_kt > GROUND_SPEED_MIN_KT) {
        s.wca_sine = std::sin(s.wind_dir_rad + s.course_rad - s.magvar_rad) *
                     (s.wind_speed_kt / s.tas_kt);
    }
    if (std::fabs(s.wca_sine) > 1 || !(s.gs_kt > GROUND_SPEED_MIN_KT)) {
        s.wca_sine = NO_WIND_CORRECTION;
    }
    double angle = s.course_rad;
    if (s.wca_sine != NO_WIND_CORRECTION && !std::isnan(s.wca_sine)) {
        angle = std::fmod(s.course_rad - std::asin(s.wca_sine), TWO_PI);
    }

    s.hdg_deg = angle * DEG_PER_RAD;
    if (s.hdg_deg >= 0) s.hdg_deg = 360 - s.hdg_deg;
    if (s.hdg_deg < 0) s.hdg_deg = -s.hdg_deg;
}

}  // namespace

void SolveLeg() {
    InsState& s = ins_state;
    SolveDistance(s);
    SolveGroundSpeedAndTime(s);
    SolveCourse(s);
    ReadAirData(s);
    SolveHeading(s);
}
