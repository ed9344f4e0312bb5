// Gauge callback of the display gauge INS: the display unit's service calls, on the unit's
// state, with the images found where this face's chain holds them.
#pragma once

#include <cstdint>

#include "host/gauge_records.h"

void HOSTCALL InsGaugeCallback(GaugeHeader* gauge, std::int32_t service_id, std::uintptr_t extra);
