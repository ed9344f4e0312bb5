// The headers of the module's two gauges: the display unit INS and the invisible computation
// gauge INS_UPDATE. Linkage lists them in this order.
#pragma once

#include "host/gauge_records.h"

extern GaugeHeader ins_gauge;
extern GaugeHeader ins_update_gauge;
