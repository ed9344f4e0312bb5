#include "bench/bench_host.h"

#include "binding/import_table.h"
#include "host/elements.h"
#include "host/gauge_records.h"
#include "module/linkage.h"

namespace bench_host {
namespace {

constexpr std::uint32_t TOKEN_LIMIT = 1024;
constexpr int STRING_LIMIT = 8;
constexpr std::uint32_t TEXT_CAPACITY = 64;

double variables[TOKEN_LIMIT];
std::uint64_t events;
char texts[STRING_LIMIT][TEXT_CAPACITY];
PanelFunctionTable table;
// The string elements of the INS chain in chain order, found once at install as a host keeps
// its own list of a gauge's elements.
ElementHeader* installed_root;
StringElement* strings[STRING_LIMIT];
int string_count;

ElementHeader* Next(ElementHeader* element) {
    return element->children != nullptr ? element->children[0] : nullptr;
}

void HOSTCALL LookupVarFromArray(HostVar* variable) {
    variable->previous = variable->value;
    variable->value = variable->token < TOKEN_LIMIT ? variables[variable->token] : 0.0;
}

std::int32_t HOSTCALL CountKeyEvent(std::uint32_t, std::uint32_t) {
    ++events;
    return 1;
}

void HOSTCALL UpdateList(ElementHeader* root) {
    if (root != installed_root) return;
    for (int k = 0; k < string_count; ++k) {
        StringElement* string = strings[k];
        if (string->callback != nullptr) string->callback(string);
    }
}

ElementHeader* InsRoot() {
    return *Linkage.gauges[0]->element_list;
}

}  // namespace

void Install() {
    table = PanelFunctionTable{};
    table.LookupVar = LookupVarFromArray;
    table.TriggerKeyEvent = CountKeyEvent;
    table.ElementListUpdate = UpdateList;
    ImportTable.panel_table = &table;
    for (double& value : variables) value = 0.0;
    events = 0;
    installed_root = InsRoot();
    string_count = 0;
    for (ElementHeader* element = installed_root; element != nullptr; element = Next(element)) {
        if (element->kind != ELEMENT_STRING || string_count == STRING_LIMIT) continue;
        auto* string = reinterpret_cast<StringElement*>(element);
        if (string->max_length + 1 > TEXT_CAPACITY) continue;
        string->text = texts[string_count];
        string->text[0] = '\0';
        strings[string_count++] = string;
    }
}

void Set(std::uint32_t token, double value) {
    if (token < TOKEN_LIMIT) variables[token] = value;
}

void Cycle() {
    variables[TOKEN_TICK] += 1.0;
    for (GaugeHeader* const* gauge = Linkage.gauges; *gauge != nullptr; ++gauge) {
        if ((*gauge)->callback != nullptr) (*gauge)->callback(*gauge, SERVICE_PRE_UPDATE, 0);
        if ((*gauge)->update != nullptr) (*gauge)->update();
    }
}

void UpdateStrings() {
    UpdateList(InsRoot());
}

std::uint64_t key_events() {
    return events;
}

}  // namespace bench_host
