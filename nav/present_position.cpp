#include "nav/present_position.h"

#include "binding/host_calls.h"
#include "nav/degree_split.h"
#include "nav/nav_constants.h"
#include "state/ins_state.h"

void DecodePresentPosition() {
    InsState& s = ins_state;

    LookupVar(&s.mv_lat);
    s.pos_lat_deg = s.mv_lat.value / LAT_UNITS_PER_DEG;
    const DegreeSplit lat = SplitDegrees(s.pos_lat_deg);
    s.pos_lat_whole = lat.whole_abs;
    s.pos_lat_min = lat.minutes_abs;

    LookupVar(&s.mv_lon);
    const double units = s.mv_lon.value;
    // The 48-bit angle runs once round the circle; its upper half is the western hemisphere.
    s.pos_lon_deg = units > LON_WEST_HALF_ABOVE ? units / LON_UNITS_PER_DEG - 360
                                                : units / LON_UNITS_PER_DEG;
    const DegreeSplit lon = SplitDegrees(s.pos_lon_deg);
    s.pos_lon_whole = lon.whole_abs;
    s.pos_lon_min = lon.minutes_abs;

    s.pos_lat_rad = (lat.whole + lat.minutes / 60) * PI / 180;
    s.pos_lon_rad = (lon.whole + lon.minutes / 60) * PI / 180;
}
