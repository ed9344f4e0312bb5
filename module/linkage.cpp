// The record through which the host finds the module's gauges: INS first, then INS_UPDATE.
#include "module/linkage.h"

#include "module/gauge_headers.h"
#include "binding/module_export.h"

void HOSTCALL ModuleStart() {}

void HOSTCALL ModuleStop() {}

extern "C" {

MODULE_EXPORT constinit LinkageRecord Linkage = {
    .module_id = MODULE_ID,
    .start = ModuleStart,
    .stop = ModuleStop,
    .host_field_12 = 0,
    .host_field_16 = 0,
    .module_version = MODULE_VERSION,
    .gauges = {&ins_gauge, &ins_update_gauge, nullptr},
};

}  // extern "C"
