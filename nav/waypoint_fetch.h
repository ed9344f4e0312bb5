// The TO waypoint, read afresh from the waypoint file on request.
#pragma once

// Scans the whole waypoint file: last_wpt_number becomes the number of the last line that
// begins with an integer, and the last line numbered to_wpt with two finite coordinates gives
// wpt_lat_rad and wpt_lon_rad (west positive). Without the file, or without such a line, the
// coordinates stay. Then splits whatever they hold into degrees and minutes for display.
void FetchToWaypoint();
