// The seven element-list routines of both gauge headers, each handing the INS element list to one
// host operation.
#include "module/element_list_routines.h"

#include "binding/import_table.h"
#include "module/linkage.h"

namespace {

// The root element named by the first gauge of the gauge table, INS.
ElementHeader* InsRoot() {
    return *Linkage.gauges[0]->element_list;
}

PanelFunctionTable& Host() {
    return *ImportTable.panel_table;
}

}  // namespace

void HOSTCALL GaugeQuery() {
    return Host().ElementListQuery(InsRoot());
}

void HOSTCALL GaugeInstall(ResourceHandle module) {
    return Host().ElementListInstall(InsRoot(), module);
}

void HOSTCALL GaugeInitialize() {
    return Host().ElementListInitialize(InsRoot());
}

void HOSTCALL GaugeUpdate() {
    return Host().ElementListUpdate(InsRoot());
}

void HOSTCALL GaugeGenerate(std::uint32_t phase) {
    return Host().ElementListGenerate(InsRoot(), phase);
}

void HOSTCALL GaugePlot() {
    return Host().ElementListPlot(InsRoot());
}

void HOSTCALL GaugeKill() {
    return Host().ElementListKill(InsRoot());
}
