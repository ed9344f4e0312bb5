// A loaded gauge module: its exported records checked, and the host's function table stored
// in its ImportTable before anything of the module is called.
#pragma once

#include <filesystem>
#include <vector>

#include "host/gauge_records.h"
#include "panelhost/modulehost/module_library.h"

class GaugeModule {
public:
    // Loads the module and hands it `table`; throws ModuleError naming the file and the fault
    // when it is not a gauge module.
    GaugeModule(const std::filesystem::path& path, PanelFunctionTable* table);

    const std::vector<GaugeHeader*>& gauges() const { return gauges_; }
    GaugeHeader* FindGauge(const char* name) const;   // null when absent
    ResourceHandle resource_handle() const { return library_.resource_handle(); }
    const std::filesystem::path& path() const { return library_.path(); }

private:
    ModuleLibrary library_;
    std::vector<GaugeHeader*> gauges_;
};
