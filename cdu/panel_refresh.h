// Gauge callback of the display gauge INS: click sound registration, pending plan import,
// entry blink, key latch release, and every lamp, pressed-key, knob and switch image.
#pragma once

#include <cstdint>

#include "host/module_records.h"

void HOSTCALL InsGaugeCallback(GaugeHeader* gauge, std::int32_t service_id, std::uintptr_t extra);
