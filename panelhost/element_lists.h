// The host's side of the element-list operations: install loads the bitmaps of a list and
// gives each string element its text buffer, update runs the string callbacks, plot draws
// the shown elements, kill releases what install took. A list handed in more than once
// (both gauges of a module may name the same list) is installed once and released by the
// last kill.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/elements.h"
#include "panelhost/picture.h"
#include "panelhost/text_renderer.h"

class ElementLists {
public:
    ElementLists() = default;
    ~ElementLists();
    ElementLists(const ElementLists&) = delete;
    ElementLists& operator=(const ElementLists&) = delete;

    // Each returns an empty string on success, else what went wrong.
    std::string Install(ElementHeader* root, ResourceHandle module);
    std::string Update(ElementHeader* root);
    std::string Plot(ElementHeader* root, Picture& canvas, TextRenderer& text);
    void Kill(ElementHeader* root);

private:
    struct Installed {
        int installs = 0;
        std::map<ElementHeader*, Picture> bitmaps;
        std::map<StringElement*, std::unique_ptr<char[]>> texts;
    };
    Installed* Find(ElementHeader* root);
    static void Release(Installed& list);

    std::map<ElementHeader*, Installed> lists_;
};
