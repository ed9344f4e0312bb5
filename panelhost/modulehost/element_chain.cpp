// Element lists walked depth first, each element once.
#include "panelhost/modulehost/element_chain.h"

#include <algorithm>

namespace {

void Collect(ElementHeader* element, std::vector<ElementHeader*>& out) {
    // The last child is followed in the loop rather than by recursion, so a long chain (one
    // child per element) does not deepen the stack.
    while (element != nullptr) {
        if (std::find(out.begin(), out.end(), element) != out.end()) return;
        out.push_back(element);
        if (element->children == nullptr) return;
        std::size_t count = 0;
        while (element->children[count] != nullptr) ++count;
        if (count == 0) return;
        for (std::size_t i = 0; i + 1 < count; ++i) Collect(element->children[i], out);
        element = element->children[count - 1];
    }
}

}  // namespace

std::vector<ElementHeader*> CollectElements(ElementHeader* root) {
    std::vector<ElementHeader*> elements;
    Collect(root, elements);
    return elements;
}

ElementHeader* FindElement(ElementHeader* root, std::string_view name) {
    for (ElementHeader* element : CollectElements(root)) {
        if (element->name != nullptr && element->name == name) return element;
    }
    return nullptr;
}
