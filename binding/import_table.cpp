// The table through which the module reaches the host: the host stores the address of its
// function table here before it calls any routine of the module.
#include "binding/import_table.h"

#include "binding/module_export.h"

extern "C" {

MODULE_EXPORT constinit ImportTableRecord ImportTable = {
    .entry_id = IMPORT_PANEL_TABLE,
    .panel_table = nullptr,
    .end_id = 0,
    .end_pointer = nullptr,
};

}  // extern "C"
