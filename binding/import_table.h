// The module's import table: the host stores the address of its function table here before it
// calls any routine of the module. Exported by name; every host operation goes through it.
#pragma once

#include "host/gauge_records.h"

extern "C" {
extern ImportTableRecord ImportTable;
}
