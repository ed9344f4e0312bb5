// The links of the INS chain: the root word the gauge header names, and each element's child
// list holding the next element.
#include "panel/ins_elements.h"

constinit ElementHeader* ins_element_list = &InsElement(0);

constinit const std::array<std::array<ElementHeader*, 2>, INS_ELEMENT_COUNT - 1> ins_child_lists =
    []() consteval {
        std::array<std::array<ElementHeader*, 2>, INS_ELEMENT_COUNT - 1> lists{};
        for (int k = 0; k + 1 < INS_ELEMENT_COUNT; ++k) lists[k] = {&InsElement(k + 1), nullptr};
        return lists;
    }();
