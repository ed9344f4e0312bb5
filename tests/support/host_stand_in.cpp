// The allocation-free stand-in for the panel host's function table.
#include "tests/support/host_stand_in.h"

#include <cassert>

HostStandIn* HostStandIn::current_ = nullptr;

HostStandIn::HostStandIn() {
    assert(current_ == nullptr);
    current_ = this;
    // Slots not set here keep the null of table_'s value-initialisation.
    table_.LookupVar = &OnLookupVar;
    table_.TriggerKeyEvent = &OnTriggerKeyEvent;
    table_.ElementListQuery = &OnQuery;
    table_.ElementListInstall = &OnInstall;
    table_.ElementListInitialize = &OnInitialize;
    table_.ElementListUpdate = &OnUpdate;
    table_.ElementListGenerate = &OnGenerate;
    table_.ElementListPlot = &OnPlot;
    table_.ElementListKill = &OnKill;
}

HostStandIn::~HostStandIn() {
    ReturnBuffers();
    current_ = nullptr;
}

void HostStandIn::Set(std::uint32_t token, double value) {
    if (token < TOKEN_LIMIT) {
        variables_[token] = value;
    } else {
        ++refused_sets_;
    }
}

double HostStandIn::Get(std::uint32_t token) const {
    return token < TOKEN_LIMIT ? variables_[token] : 0.0;
}

void HostStandIn::ClearVariables() {
    for (double& value : variables_) value = 0.0;
    refused_sets_ = 0;
}

void HostStandIn::ClearRecords() {
    lookups_.Clear();
    key_events_.Clear();
    element_calls_.Clear();
}

void HostStandIn::FindStrings(ElementHeader* root) {
    ReturnBuffers();
    strings_root_ = root;
    // Only the first child of each element is followed. Siblings at children[1] and beyond are
    // never visited.
    for (ElementHeader* element = root; element != nullptr;
         element = element->children != nullptr ? element->children[0] : nullptr) {
        if (element->kind != ELEMENT_STRING) continue;
        auto* string = reinterpret_cast<StringElement*>(element);
        // One byte is kept for the terminator, so max_length 63 fits a 64-byte buffer and 64 does
        // not.
        if (string_count_ == STRING_LIMIT || string->max_length + 1 > TEXT_CAPACITY) {
            ++strings_without_buffer_;
            continue;
        }
        // The old pointer is saved so ReturnBuffers can put it back.
        previous_texts_[string_count_] = string->text;
        string->text = texts_[string_count_];
        string->text[0] = '\0';
        strings_[string_count_++] = string;
    }
}

// The string elements are the module's own records: each gets back the text pointer it had,
// so none is left pointing into a stand-in that is gone.
void HostStandIn::ReturnBuffers() {
    for (int k = 0; k < string_count_; ++k) strings_[k]->text = previous_texts_[k];
    string_count_ = 0;
    strings_without_buffer_ = 0;
    strings_root_ = nullptr;
}

void HOSTCALL HostStandIn::OnLookupVar(HostVar* variable) {
    if (current_->recording_) current_->lookups_.Add(variable->token);
    // The old value moves to previous before the new one is read, so the module can compare the
    // two.
    variable->previous = variable->value;
    variable->value = current_->Get(variable->token);
}

std::int32_t HOSTCALL HostStandIn::OnTriggerKeyEvent(std::uint32_t event_id, std::uint32_t value) {
    if (current_->recording_) current_->key_events_.Add({event_id, value});
    // Every key event is reported as accepted.
    return 1;
}

// These six handlers record whether or not Record is on. Only LookupVar, key events and update
// check recording_.
void HOSTCALL HostStandIn::OnQuery(ElementHeader* root) {
    current_->element_calls_.Add({"query", root});
}
void HOSTCALL HostStandIn::OnInstall(ElementHeader* root, ResourceHandle) {
    current_->element_calls_.Add({"install", root});
}
void HOSTCALL HostStandIn::OnInitialize(ElementHeader* root) {
    current_->element_calls_.Add({"initialize", root});
}
void HOSTCALL HostStandIn::OnGenerate(ElementHeader* root, std::uint32_t) {
    current_->element_calls_.Add({"generate", root});
}
void HOSTCALL HostStandIn::OnPlot(ElementHeader* root) {
    current_->element_calls_.Add({"plot", root});
}
void HOSTCALL HostStandIn::OnKill(ElementHeader* root) {
    current_->element_calls_.Add({"kill", root});
}

void HOSTCALL HostStandIn::OnUpdate(ElementHeader* root) {
    HostStandIn& host = *current_;
    if (host.recording_) host.element_calls_.Add({"update", root});
    if (!host.run_strings_ || root == nullptr) return;
    // The chain is searched again only when a different root arrives. The same root reuses the
    // strings already found.
    if (root != host.strings_root_) host.FindStrings(root);
    for (int k = 0; k < host.string_count_; ++k) {
        StringElement* string = host.strings_[k];
        if (string->callback != nullptr) string->callback(string);
    }
}
