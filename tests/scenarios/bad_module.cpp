// Shared objects that look like gauge modules but are not, for the host's refusal tests.
// BAD_MODULE selects the fault: 1 a wrong module id, 2 a wrong module version, 3 no Linkage.
#include "host/gauge_records.h"

#if defined(_WIN32)
#define EXPORTED __declspec(dllexport)
#else
#define EXPORTED __attribute__((visibility("default")))
#endif

extern "C" {

#if BAD_MODULE != 3
EXPORTED LinkageRecord Linkage = {
    BAD_MODULE == 1 ? 0x12u : MODULE_ID, nullptr, nullptr, 0, 0,
    BAD_MODULE == 2 ? 0x0800u : MODULE_VERSION, {nullptr, nullptr, nullptr}};
#endif

EXPORTED ImportTableRecord ImportTable = {IMPORT_PANEL_TABLE, nullptr, 0, nullptr};
}
