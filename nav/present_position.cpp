// Present-position step: reads the host's latitude and longitude and decodes them.
#include "nav/present_position.h"

#include "binding/host_calls.h"
#include "nav/degree_split.h"
#include "nav/nav_math.h"

void DecodePresentPosition(InsState& s) {
    LookupVar(&s.mv_lat);
    s.pos_lat_deg = LatitudeDegFromUnits(s.mv_lat.value);
    const DegreeSplit lat = SplitDegrees(s.pos_lat_deg);
    s.pos_lat_whole = lat.whole_abs;
    s.pos_lat_min = lat.minutes_abs;

    LookupVar(&s.mv_lon);
    s.pos_lon_deg = LongitudeDegFromUnits(s.mv_lon.value);
    const DegreeSplit lon = SplitDegrees(s.pos_lon_deg);
    s.pos_lon_whole = lon.whole_abs;
    s.pos_lon_min = lon.minutes_abs;

    // From the signed split values, not from the absolute display values.
    s.pos_lat_rad = RadiansFromSplit(lat);
    s.pos_lon_rad = RadiansFromSplit(lon);
}
