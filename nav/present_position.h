// The aircraft's present position from the host: degrees, display split and radians.
#pragma once

#include "state/ins_state.h"

// Reads the latitude and longitude variables and writes pos_lat_* and pos_lon_* (east positive).
void DecodePresentPosition(InsState& s);
