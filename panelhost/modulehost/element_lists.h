// The host's side of the element-list operations that need no drawing: install gives each
// string element of a list its text buffer, update runs the string callbacks, kill takes the
// buffers back. A list handed in more than once (both gauges of a module may name the same
// list) is installed once and released by the last kill.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/elements.h"

class ElementLists {
public:
    ElementLists() = default;
    ~ElementLists();
    ElementLists(const ElementLists&) = delete;
    ElementLists& operator=(const ElementLists&) = delete;

    // True on the list's first install, false when it was installed already.
    bool Install(ElementHeader* root);
    bool IsInstalled(ElementHeader* root) const { return lists_.contains(root); }
    // An empty string on success, else what went wrong.
    std::string Update(ElementHeader* root);
    // True when this kill releases the list, false while another install still holds it.
    bool Kill(ElementHeader* root);

private:
    struct Installed {
        int installs = 0;
        std::map<StringElement*, std::unique_ptr<char[]>> texts;
        // The list's string elements in the order of its walk, taken at install: an update runs
        // their callbacks on every cycle, and the module's lists do not change shape.
        std::vector<StringElement*> strings;
    };
    Installed* Find(ElementHeader* root);
    static void Release(Installed& list);

    std::map<ElementHeader*, Installed> lists_;
};
