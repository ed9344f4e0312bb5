// The panel host's function table as the tests, the benchmarks and the fuzz targets serve it,
// without allocating: host variables in an array indexed by token, LookupVar calls, key events
// and element-list operations recorded in fixed-capacity lists. Its element-list update can
// also run the string callbacks of the chain it is handed, each with a text buffer of its own,
// as the host does when it draws a gauge. It links no unit code, so a test can hand its table
// to a module loaded from disk; FakeHost (fake_host.h) installs it in the linked unit.
//
// The table's operations reach the one live stand-in, so at most one exists at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "host/gauge_records.h"
#include "tests/support/record_list.h"

struct KeyEventRecord {
    std::uint32_t event_id;
    std::uint32_t value;
};

// One element-list operation: its name ("query", "install", "initialize", "update",
// "generate", "plot", "kill") and the root element it was handed.
using ElementCall = std::pair<const char*, ElementHeader*>;

class HostStandIn {
public:
    static constexpr std::uint32_t TOKEN_LIMIT = 1024;       // every token the unit reads is below
    static constexpr std::size_t LOOKUP_CAPACITY = 4096;
    static constexpr std::size_t KEY_EVENT_CAPACITY = 256;
    static constexpr std::size_t ELEMENT_CALL_CAPACITY = 256;
    static constexpr int STRING_LIMIT = 8;                   // string elements given a buffer
    static constexpr std::uint32_t TEXT_CAPACITY = 64;       // bytes of each buffer

    HostStandIn();
    ~HostStandIn();
    HostStandIn(const HostStandIn&) = delete;
    HostStandIn& operator=(const HostStandIn&) = delete;

    // Host variables not set read as 0. A token at or above TOKEN_LIMIT is not kept: it reads
    // as 0 and Set counts it in refused_sets().
    void Set(std::uint32_t token, double value);
    double Get(std::uint32_t token) const;
    void ClearVariables();
    std::size_t refused_sets() const { return refused_sets_; }

    // Every LookupVar call, in order, by token.
    const RecordList<std::uint32_t, LOOKUP_CAPACITY>& lookups() const { return lookups_; }
    const RecordList<KeyEventRecord, KEY_EVENT_CAPACITY>& key_events() const {
        return key_events_;
    }
    // Element-list operations called, by name, with the root each was handed.
    const RecordList<ElementCall, ELEMENT_CALL_CAPACITY>& element_calls() const {
        return element_calls_;
    }
    void ClearRecords();
    // On (the default): every call is recorded as above. Off: calls are served but not
    // recorded, so that a benchmark's host costs what a real host's table costs.
    void Record(bool on) { recording_ = on; }

    // Off (the default): the element-list update is only recorded. On: it also calls the
    // callback of every string element of the chain from the root it is handed.
    void RunStringCallbacks(bool run) { run_strings_ = run; }
    // String elements of the last chain updated that had no buffer (past STRING_LIMIT, or
    // longer than TEXT_CAPACITY allows); their callbacks are not called.
    int strings_without_buffer() const { return strings_without_buffer_; }

    // The table to store in a module's import table. A test may replace any slot.
    PanelFunctionTable& table() { return table_; }

private:
    static HostStandIn* current_;
    static void HOSTCALL OnLookupVar(HostVar* variable);
    static std::int32_t HOSTCALL OnTriggerKeyEvent(std::uint32_t event_id, std::uint32_t value);
    static void HOSTCALL OnQuery(ElementHeader* root);
    static void HOSTCALL OnInstall(ElementHeader* root, ResourceHandle module);
    static void HOSTCALL OnInitialize(ElementHeader* root);
    static void HOSTCALL OnUpdate(ElementHeader* root);
    static void HOSTCALL OnGenerate(ElementHeader* root, std::uint32_t phase);
    static void HOSTCALL OnPlot(ElementHeader* root);
    static void HOSTCALL OnKill(ElementHeader* root);

    void FindStrings(ElementHeader* root);
    void ReturnBuffers();

    PanelFunctionTable table_{};
    double variables_[TOKEN_LIMIT]{};
    std::size_t refused_sets_ = 0;
    RecordList<std::uint32_t, LOOKUP_CAPACITY> lookups_;
    RecordList<KeyEventRecord, KEY_EVENT_CAPACITY> key_events_;
    RecordList<ElementCall, ELEMENT_CALL_CAPACITY> element_calls_;
    bool recording_ = true;

    // The string elements of the chain last updated, found once per root as a host keeps its
    // own list of a gauge's elements, with the text pointer each had before it got a buffer.
    bool run_strings_ = false;
    ElementHeader* strings_root_ = nullptr;
    StringElement* strings_[STRING_LIMIT]{};
    char* previous_texts_[STRING_LIMIT]{};
    int string_count_ = 0;
    int strings_without_buffer_ = 0;
    char texts_[STRING_LIMIT][TEXT_CAPACITY]{};
};
