// The shapes of the records a gauge module exports to the host (the linkage record and the
// import table, found by name in the loaded module) and of the gauge header that describes each
// of its gauges. Shared by the module and every host; the module's own records are declared on
// the module's side.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/elements.h"
#include "host/panel_interface.h"

inline constexpr std::uint32_t MODULE_ID = 0x13;
inline constexpr std::uint32_t MODULE_VERSION = 0x0900;
inline constexpr std::uint32_t IMPORT_PANEL_TABLE = 0x0F;
inline constexpr std::uint32_t GAUGE_HEADER_VERSION = 800;

// Describes one gauge. Every field not named is 0.
struct GaugeHeader {
    std::uint32_t header_version;                   // 800
    const char* gauge_name;                         // "INS", "INS_UPDATE"
    ElementHeader** element_list;                   // one word holding the root element
    void(HOSTCALL* query)();
    void(HOSTCALL* install)(ResourceHandle module);
    void(HOSTCALL* initialize)();
    void(HOSTCALL* update)();
    void(HOSTCALL* generate)(std::uint32_t phase);
    void(HOSTCALL* plot)();
    void(HOSTCALL* kill)();
    std::uint32_t reserved_40;
    std::uint32_t size_mm;                          // 100
    std::uint32_t reserved_48[8];
    MouseArea* mouse_areas;
    GaugeCallback callback;
    std::uint32_t reserved_88[29];
    std::uint32_t host_field_204;                   // 20, read by the host only
    std::uint32_t host_field_208;                   // 2, read by the host only
    std::uint32_t reserved_212[4];
};

struct LinkageRecord {
    std::uint32_t module_id;                        // MODULE_ID
    void(HOSTCALL* start)();
    void(HOSTCALL* stop)();
    std::uint32_t host_field_12;
    std::uint32_t host_field_16;
    std::uint32_t module_version;                   // MODULE_VERSION
    GaugeHeader* gauges[3];                         // INS, INS_UPDATE, then null
};

struct ImportTableRecord {
    std::uint32_t entry_id;                         // IMPORT_PANEL_TABLE
    PanelFunctionTable* panel_table;                // stored by the host before any call
    std::uint32_t end_id;                           // 0
    void* end_pointer;                              // 0
};

#if defined(__i386__) || defined(_M_IX86)
static_assert(sizeof(GaugeHeader) == 228);
static_assert(offsetof(GaugeHeader, gauge_name) == 4);
static_assert(offsetof(GaugeHeader, element_list) == 8);
static_assert(offsetof(GaugeHeader, query) == 12);
static_assert(offsetof(GaugeHeader, install) == 16);
static_assert(offsetof(GaugeHeader, initialize) == 20);
static_assert(offsetof(GaugeHeader, update) == 24);
static_assert(offsetof(GaugeHeader, generate) == 28);
static_assert(offsetof(GaugeHeader, plot) == 32);
static_assert(offsetof(GaugeHeader, kill) == 36);
static_assert(offsetof(GaugeHeader, size_mm) == 44);
static_assert(offsetof(GaugeHeader, mouse_areas) == 80);
static_assert(offsetof(GaugeHeader, callback) == 84);
static_assert(offsetof(GaugeHeader, host_field_204) == 204);
static_assert(offsetof(GaugeHeader, host_field_208) == 208);
static_assert(sizeof(LinkageRecord) == 36);
static_assert(offsetof(LinkageRecord, start) == 4);
static_assert(offsetof(LinkageRecord, stop) == 8);
static_assert(offsetof(LinkageRecord, module_version) == 20);
static_assert(offsetof(LinkageRecord, gauges) == 24);
static_assert(sizeof(ImportTableRecord) == 16);
static_assert(offsetof(ImportTableRecord, panel_table) == 4);
static_assert(offsetof(ImportTableRecord, end_id) == 8);
#endif
