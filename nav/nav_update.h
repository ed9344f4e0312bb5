// The computation gauge INS_UPDATE: on every update it decodes the present position, fetches
// the TO waypoint when asked, solves the leg and steers.
#pragma once

#include <cstdint>

#include "host/gauge_records.h"

// Gauge callback of INS_UPDATE. Service 6 runs the whole computation; every other id does
// nothing.
void HOSTCALL InsUpdateCallback(GaugeHeader* gauge, std::int32_t service_id, std::uintptr_t extra);
