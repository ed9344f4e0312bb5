#include "tests/support/fake_host.h"

#include <cassert>

#include "binding/import_table.h"
#include "state/ins_state.h"

FakeHost* FakeHost::current_ = nullptr;

FakeHost::FakeHost() : previous_table_(ImportTable.panel_table) {
    assert(current_ == nullptr);
    current_ = this;
    ins_state = InsState{};
    table_.LookupVar = &OnLookupVar;
    table_.TriggerKeyEvent = &OnTriggerKeyEvent;
    table_.ElementListQuery = &OnQuery;
    table_.ElementListInstall = &OnInstall;
    table_.ElementListInitialize = &OnInitialize;
    table_.ElementListUpdate = &OnUpdate;
    table_.ElementListGenerate = &OnGenerate;
    table_.ElementListPlot = &OnPlot;
    table_.ElementListKill = &OnKill;
    ImportTable.panel_table = &table_;
}

FakeHost::~FakeHost() {
    ImportTable.panel_table = previous_table_;
    current_ = nullptr;
}

double FakeHost::Get(std::uint32_t token) const {
    auto found = vars_.find(token);
    return found == vars_.end() ? 0.0 : found->second;
}

void FakeHost::ClearRecords() {
    lookups_.clear();
    key_events_.clear();
    element_calls_.clear();
}

void HOSTCALL FakeHost::OnLookupVar(HostVar* variable) {
    current_->lookups_.push_back(variable->token);
    variable->previous = variable->value;
    variable->value = current_->Get(variable->token);
}

std::int32_t HOSTCALL FakeHost::OnTriggerKeyEvent(std::uint32_t event_id, std::uint32_t value) {
    current_->key_events_.push_back({event_id, value});
    return 1;
}

void HOSTCALL FakeHost::OnQuery(ElementHeader* root) {
    current_->element_calls_.emplace_back("query", root);
}
void HOSTCALL FakeHost::OnInstall(ElementHeader* root, ResourceHandle) {
    current_->element_calls_.emplace_back("install", root);
}
void HOSTCALL FakeHost::OnInitialize(ElementHeader* root) {
    current_->element_calls_.emplace_back("initialize", root);
}
void HOSTCALL FakeHost::OnUpdate(ElementHeader* root) {
    current_->element_calls_.emplace_back("update", root);
}
void HOSTCALL FakeHost::OnGenerate(ElementHeader* root, std::uint32_t) {
    current_->element_calls_.emplace_back("generate", root);
}
void HOSTCALL FakeHost::OnPlot(ElementHeader* root) {
    current_->element_calls_.emplace_back("plot", root);
}
void HOSTCALL FakeHost::OnKill(ElementHeader* root) {
    current_->element_calls_.emplace_back("kill", root);
}
