// The TO waypoint, read afresh from the waypoint file on request.
#pragma once

#include "state/ins_state.h"

// Scans the whole waypoint file: last_wpt_number becomes the number of the last line that
// begins with an integer, and the last line numbered to_wpt with two finite coordinates gives
// wpt_lat_rad and wpt_lon_rad (west positive). Without the file, or without such a line, the
// coordinates stay. Then decodes whatever they hold, as DecodeToWaypoint does.
void FetchToWaypoint(InsState& s);

// Decodes wpt_lat_rad and wpt_lon_rad as they stand: their degrees and display split, and the
// latitude's sine and cosine for the leg solution. Whoever sets the two fields other than by a
// fetch calls this before the next leg solution.
void DecodeToWaypoint(InsState& s);
