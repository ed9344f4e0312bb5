// The module's start and stop routines, named by Linkage. The host may call them at any time;
// the module has nothing to set up or tear down.
#pragma once

#include "host/host_call.h"

void HOSTCALL ModuleStart();
void HOSTCALL ModuleStop();
