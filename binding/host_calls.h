// The unit's calls to the host, through the function table the host stored in ImportTable.
#pragma once

#include <cstdint>

#include "binding/import_table.h"

inline void LookupVar(HostVar* variable) {
    ImportTable.panel_table->LookupVar(variable);
}

inline void TriggerKeyEvent(std::uint32_t event_id, std::uint32_t value) {
    ImportTable.panel_table->TriggerKeyEvent(event_id, value);
}
