// Walking a gauge's element list: an element, then each entry of its child list in order,
// depth first.
#pragma once

#include <string_view>
#include <vector>

#include "host/elements.h"

// Every element reachable from `root`, root first. An element met twice (a malformed list
// that loops) is taken once.
std::vector<ElementHeader*> CollectElements(ElementHeader* root);

// The element of that layout name reachable from `root`, or null.
ElementHeader* FindElement(ElementHeader* root, std::string_view name);

inline bool IsHidden(const ElementHeader& element) {
    return (element.image_flags & IMAGE_HIDDEN) != 0;
}
