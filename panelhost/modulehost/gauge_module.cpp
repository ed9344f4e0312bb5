// A gauge module's exported records checked, and the host's function table handed to it.
#include "panelhost/modulehost/gauge_module.h"

#include <cstring>
#include <sstream>
#include <string>

namespace {

// Ids and versions appear in messages as upper-case hex with a 0x prefix, e.g. 255 as 0xFF.
std::string Hex(std::uint32_t value) {
    std::ostringstream out;
    out << "0x" << std::hex << std::uppercase << value;
    return out.str();
}

}  // namespace

// library_ is built first; if a later check throws, its destructor still runs and unloads the
// module.
GaugeModule::GaugeModule(const std::filesystem::path& path, PanelFunctionTable* table)
    : library_(path) {
    // refuse always throws, so every check after it may dereference what the earlier checks
    // confirmed non-null.
    const auto refuse = [&](const std::string& problem) {
        throw ModuleError(path.string() + ": not a gauge module: " + problem);
    };
    auto* linkage = static_cast<LinkageRecord*>(library_.Symbol("Linkage"));
    if (linkage == nullptr) refuse("it exports no Linkage record");
    auto* import_table = static_cast<ImportTableRecord*>(library_.Symbol("ImportTable"));
    if (import_table == nullptr) refuse("it exports no ImportTable record");
    if (linkage->module_id != MODULE_ID) {
        refuse("module id " + Hex(linkage->module_id) + ", expected " + Hex(MODULE_ID));
    }
    if (linkage->module_version != MODULE_VERSION) {
        refuse("module version " + Hex(linkage->module_version) + ", expected " +
               Hex(MODULE_VERSION));
    }
    if (import_table->entry_id != IMPORT_PANEL_TABLE) {
        refuse("ImportTable entry id " + Hex(import_table->entry_id) + ", expected " +
               Hex(IMPORT_PANEL_TABLE));
    }
    // The number of slots in the fixed gauge array, taken from the record type itself.
    constexpr std::size_t kGaugeSlots = std::size(LinkageRecord{}.gauges);
    // Gauges are read up to the first null slot; each is checked in order and the first fault ends
    // the load.
    for (std::size_t i = 0; i < kGaugeSlots && linkage->gauges[i] != nullptr; ++i) {
        GaugeHeader* gauge = linkage->gauges[i];
        const std::string which = "gauge " + std::to_string(i);
        if (gauge->header_version != GAUGE_HEADER_VERSION) {
            refuse(which + " has header version " + std::to_string(gauge->header_version) +
                   ", expected " + std::to_string(GAUGE_HEADER_VERSION));
        }
        if (gauge->gauge_name == nullptr) refuse(which + " has no name");
        // Both the list pointer and the root element it points to must be present.
        if (gauge->element_list == nullptr || *gauge->element_list == nullptr) {
            refuse(which + " (" + gauge->gauge_name + ") has no element list");
        }
        gauges_.push_back(gauge);
    }
    if (gauges_.empty()) refuse("its gauge table is empty");
    // With every slot filled the loop stops at the bound without having met a null mark, and the
    // table is refused.
    if (linkage->gauges[kGaugeSlots - 1] != nullptr) refuse("its gauge table has no end mark");

    // Stored last, only after every check has passed, so a refused module is never handed the
    // table.
    import_table->panel_table = table;
}

GaugeHeader* GaugeModule::FindGauge(const char* name) const {
    for (GaugeHeader* gauge : gauges_) {
        // The first gauge of that name wins; every stored gauge was checked to have a name.
        if (std::strcmp(gauge->gauge_name, name) == 0) return gauge;
    }
    return nullptr;
}
