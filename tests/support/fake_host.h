// A small fake of the panel host for unit tests: host variables from a token-to-value map,
// key events recorded, element-list operations counted. Installing it stores its function
// table in ImportTable; uninstalling restores what was there. The unit's state is reset to
// its load-time values on install.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "host/gauge_records.h"

struct KeyEventRecord {
    std::uint32_t event_id;
    std::uint32_t value;
};

class FakeHost {
public:
    FakeHost();
    ~FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    // Host variables not set read as 0.
    void Set(std::uint32_t token, double value) { vars_[token] = value; }
    double Get(std::uint32_t token) const;

    // Every LookupVar call, in order, by token.
    const std::vector<std::uint32_t>& lookups() const { return lookups_; }
    const std::vector<KeyEventRecord>& key_events() const { return key_events_; }
    // Element-list operations called, by name, with the root each was handed.
    const std::vector<std::pair<const char*, ElementHeader*>>& element_calls() const {
        return element_calls_;
    }
    void ClearRecords();

    PanelFunctionTable& table() { return table_; }

private:
    static FakeHost* current_;
    static void HOSTCALL OnLookupVar(HostVar* variable);
    static std::int32_t HOSTCALL OnTriggerKeyEvent(std::uint32_t event_id, std::uint32_t value);
    static void HOSTCALL OnQuery(ElementHeader* root);
    static void HOSTCALL OnInstall(ElementHeader* root, ResourceHandle module);
    static void HOSTCALL OnInitialize(ElementHeader* root);
    static void HOSTCALL OnUpdate(ElementHeader* root);
    static void HOSTCALL OnGenerate(ElementHeader* root, std::uint32_t phase);
    static void HOSTCALL OnPlot(ElementHeader* root);
    static void HOSTCALL OnKill(ElementHeader* root);

    PanelFunctionTable table_{};
    PanelFunctionTable* previous_table_;
    std::map<std::uint32_t, double> vars_;
    std::vector<std::uint32_t> lookups_;
    std::vector<KeyEventRecord> key_events_;
    std::vector<std::pair<const char*, ElementHeader*>> element_calls_;
};
