// The record through which the host finds the module's gauges, exported by name, and the
// module's start and stop routines it names. The host may call those at any time; the module
// has nothing to set up or tear down.
#pragma once

#include "host/gauge_records.h"

void HOSTCALL ModuleStart();
void HOSTCALL ModuleStop();

extern "C" {
extern LinkageRecord Linkage;
}
