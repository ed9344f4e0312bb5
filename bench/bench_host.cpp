// The benchmarks' host cycle over the shared host stand-in.
#include "bench/bench_host.h"

#include "binding/import_table.h"
#include "host/gauge_records.h"
#include "module/linkage.h"

namespace bench_host {

FakeHost& Host() {
    static FakeHost host;
    return host;
}

void Install() {
    // Captured only on the first call, so each later Install puts back any slot a benchmark
    // replaced, such as the ElementListUpdate that InterfaceCallsOnly swaps out.
    static const PanelFunctionTable filled = Host().table();
    FakeHost& host = Host();
    host.table() = filled;
    ImportTable.panel_table = &host.table();
    host.ClearVariables();
    host.ClearRecords();
    host.Record(true);
    host.RunStringCallbacks(true);
}

void Set(std::uint32_t token, double value) {
    Host().Set(token, value);
}

void Cycle() {
    FakeHost& host = Host();
    // The tick advances by exactly one per cycle, before any gauge runs.
    host.Set(TOKEN_TICK, host.Get(TOKEN_TICK) + 1.0);
    // Linkage.gauges ends with a null entry. Each gauge's service callback runs before its update,
    // and either one is skipped when it is null.
    for (GaugeHeader* const* gauge = Linkage.gauges; *gauge != nullptr; ++gauge) {
        if ((*gauge)->callback != nullptr) (*gauge)->callback(*gauge, SERVICE_PRE_UPDATE, 0);
        if ((*gauge)->update != nullptr) (*gauge)->update();
    }
}

std::uint64_t key_events() {
    return Host().key_events().calls();
}

}  // namespace bench_host
