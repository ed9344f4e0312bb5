// Text buffers and string callbacks of the element lists the module installs.
#include "panelhost/modulehost/element_lists.h"

#include <cstring>

#include "panelhost/modulehost/element_chain.h"

namespace {

std::string NameOf(const ElementHeader& element) {
    return element.name != nullptr ? element.name : "(unnamed)";
}

}  // namespace

// Every list still installed has its text pointers cleared before the map frees its buffers.
ElementLists::~ElementLists() {
    for (auto& [root, list] : lists_) Release(list);
}

ElementLists::Installed* ElementLists::Find(ElementHeader* root) {
    const auto found = lists_.find(root);
    return found == lists_.end() ? nullptr : &found->second;
}

void ElementLists::Release(Installed& list) {
    // The pointers are nulled before clear destroys the buffers, so no element is left pointing at
    // freed storage; Update skips an element whose text is null.
    for (auto& [element, buffer] : list.texts) element->text = nullptr;
    list.texts.clear();
    list.strings.clear();
}

bool ElementLists::Install(ElementHeader* root) {
    // operator[] creates the entry on first use with installs at 0; a later install only raises
    // the count and keeps the existing buffers.
    Installed& list = lists_[root];
    if (list.installs++ > 0) return false;
    for (ElementHeader* element : CollectElements(root)) {
        if (element->kind != ELEMENT_STRING) continue;
        auto* string = reinterpret_cast<StringElement*>(element);
        // max_length + 1 bytes leave room for the terminator; the array form of make_unique
        // value-initialises, so each text starts empty.
        auto buffer = std::make_unique<char[]>(string->max_length + 1);   // zero-filled
        string->text = buffer.get();
        list.texts.emplace(string, std::move(buffer));
        list.strings.push_back(string);
    }
    return true;
}

std::string ElementLists::Update(ElementHeader* root) {
    Installed* list = Find(root);
    if (list == nullptr) return "update of an element list that was never installed";
    for (StringElement* string : list->strings) {
        if (string->callback == nullptr || string->text == nullptr) continue;
        string->callback(string);
        // The search stays inside the buffer: a callback that filled every byte is cut to
        // max_length characters and reported, and the remaining strings are not updated this
        // cycle.
        if (std::memchr(string->text, '\0', string->max_length + 1) == nullptr) {
            string->text[string->max_length] = '\0';
            return "string element " + NameOf(string->header) + " wrote a text longer than " +
                   std::to_string(string->max_length) + " characters";
        }
    }
    return {};
}

bool ElementLists::Kill(ElementHeader* root) {
    Installed* list = Find(root);
    // Each kill cancels one install; only the one that brings the count to zero frees the buffers
    // and drops the entry.
    if (list == nullptr || --list->installs > 0) return false;
    Release(*list);
    lists_.erase(root);
    return true;
}
