// TO waypoint step: the waypoint file's scan on request, then the waypoint's decoding.
#include "nav/waypoint_fetch.h"

#include <cstdint>
#include <cstdio>

#include "host/unit_files.h"
#include "nav/degree_split.h"
#include "nav/nav_math.h"
#include "store/file_names.h"
#include "store/waypoint_file.h"

namespace {

// A line that starts with a number sets last_wpt_number. A line without one is judged by the last
// number seen. Coordinates are taken only while that number equals to_wpt, and each later match
// overwrites the earlier one.
void ScanWaypointFile(InsState& s, std::FILE* file) {
    char line[LINE_BUFFER_SIZE];
    while (ReadLinePiece(file, line)) {
        std::int32_t number;
        if (ScanRecordNumber(line, &number)) s.last_wpt_number = number;
        if (s.to_wpt != s.last_wpt_number) continue;
        float lat_rad;
        float lon_rad;
        if (ScanRecordCoordinates(line, &lat_rad, &lon_rad)) {
            s.wpt_lat_rad = lat_rad;
            s.wpt_lon_rad = lon_rad;
        }
    }
}

}  // namespace

void FetchToWaypoint(InsState& s) {
    // When the file cannot be opened, the coordinates keep their previous values, yet they are
    // still decoded below.
    if (std::FILE* file = OpenFileNoCase(WAYPOINT_FETCH_FILE_NAME, "r")) {
        ScanWaypointFile(s, file);
        std::fclose(file);
    }
    DecodeToWaypoint(s);
}

// The latitude terms come from wpt_lat_rad directly, not from its split. The present position, by
// contrast, is rebuilt from its split.
void DecodeToWaypoint(InsState& s) {
    s.wpt_lat_deg = DegreesFromRadians(s.wpt_lat_rad);
    const DegreeSplit lat = SplitDegrees(s.wpt_lat_deg);
    s.wpt_lat_whole = lat.whole_abs;
    s.wpt_lat_min = lat.minutes_abs;

    s.wpt_lon_deg = DegreesFromRadians(s.wpt_lon_rad);
    const DegreeSplit lon = SplitDegrees(s.wpt_lon_deg);
    s.wpt_lon_whole = lon.whole_abs;
    s.wpt_lon_min = lon.minutes_abs;

    const LatitudeTerms terms = TermsOfLatitude(s.wpt_lat_rad);
    s.wpt_sin_lat = terms.sin_lat;
    s.wpt_cos_lat = terms.cos_lat;
}
