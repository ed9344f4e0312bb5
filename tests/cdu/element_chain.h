// A chain shaped like the display unit's, one element per row of the face table with its
// initial image flags: each element's child list holds the next one. Built fresh for each
// test, so hidden bits never leak between tests.
#pragma once

#include <array>
#include <cstdint>

#include "host/gauge_records.h"
#include "panel/face_lookup.h"

class ElementChain {
public:
    static constexpr int COUNT = FACE_ELEMENT_COUNT;

    ElementChain() {
        for (int k = 0; k < COUNT; ++k) {
            elements_[k].image_flags = FACE_ELEMENTS[k].image_flags;
            children_[k] = {k + 1 < COUNT ? &elements_[k + 1] : nullptr, nullptr};
            elements_[k].children = k + 1 < COUNT ? children_[k].data() : nullptr;
        }
        root_ = &elements_[0];
        gauge_.element_list = &root_;
    }
    ElementChain(const ElementChain&) = delete;
    ElementChain& operator=(const ElementChain&) = delete;

    GaugeHeader* gauge() { return &gauge_; }
    bool Hidden(int k) const { return (elements_[k].image_flags & IMAGE_HIDDEN) != 0; }
    bool Shown(int k) const { return !Hidden(k); }
    void Show(int k) { elements_[k].image_flags &= ~IMAGE_HIDDEN; }
    std::uint32_t Flags(int k) const { return elements_[k].image_flags; }

private:
    std::array<ElementHeader, COUNT> elements_{};
    std::array<std::array<ElementHeader*, 2>, COUNT> children_{};
    ElementHeader* root_ = nullptr;
    GaugeHeader gauge_{};
};
