// The table through which the module reaches the host: the host stores the address of its
// function table here before it calls any routine of the module.
#include "host/module_records.h"

ImportTableRecord ImportTable = {IMPORT_PANEL_TABLE, nullptr, 0, nullptr};
