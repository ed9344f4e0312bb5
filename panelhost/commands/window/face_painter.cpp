// The panel's picture painted again only when a plot differs from the one it shows.
#include "panelhost/commands/window/face_painter.h"

#include <algorithm>
#include <utility>

#include "panelhost/modulehost/element_chain.h"

namespace window {
namespace {

// Sets `kept` to `now`; true when it was something else.
template <typename T>
bool Keep(T& kept, const T& now) {
    // Returns whether `now` differs from `kept` and stores it, so one call both compares and
    // updates the reference.
    if (kept == now) return false;
    kept = now;
    return true;
}

bool Keep(PixelPoint& kept, const PixelPoint& now) {
    // Uses | rather than ||, so y is still stored when x has changed. With || a changed x would
    // leave a stale y behind, and a later frame would be compared against it.
    return Keep(kept.x, now.x) | Keep(kept.y, now.y);
}

bool Keep(PixelSize& kept, const PixelSize& now) {
    return Keep(kept.width, now.width) | Keep(kept.height, now.height);
}

}  // namespace

std::string FacePainter::Install(std::span<ElementHeader* const> elements,
                                 ResourceHandle module) {
    // Marks the picture stale, so the next plot repaints even if every list compares equal to the
    // last one.
    stale_ = true;
    return picture_.Install(elements, module);
}

// Killed elements also mark the picture stale, for the same reason as `Install`.
void FacePainter::Kill(std::span<ElementHeader* const> elements) {
    stale_ = true;
    picture_.Kill(elements);
}

// Starts a new plot. `lists_` is kept as the reference for comparison; only the count of lists
// plotted and the painting flag are reset.
void FacePainter::Clear() {
    plotted_ = 0;
    painting_ = false;
}

std::string FacePainter::Plot(std::span<ElementHeader* const> elements) {
    // A fault met in `Finish` is returned once and cleared by `std::exchange`. This call neither
    // counts nor compares its list.
    if (!fault_.empty()) return std::exchange(fault_, std::string());
    const std::size_t index = plotted_++;
    // A plot with more lists than the last one adds an empty entry. Any non-empty list then
    // compares as different.
    if (index == lists_.size()) lists_.emplace_back();
    const bool differs = Take(elements, lists_[index]);
    if (!painting_ && (differs || stale_)) {
        painting_ = true;
        if (std::string error = PaintFrom(index); !error.empty()) return error;
    }
    // While nothing differs, nothing is drawn and no error is possible.
    return painting_ ? picture_.Plot(elements) : std::string();
}

// Marks the picture stale only when the pressed key differs from the one last painted over.
// Holding the same key costs nothing per frame.
void FacePainter::ShowPressed(std::optional<std::string_view> element_name) {
    std::optional<std::string> pressed;
    if (element_name) pressed.emplace(*element_name);
    if (pressed != pressed_shown_) stale_ = true;
    pressed_ = std::move(pressed);
}

bool FacePainter::Finish() {
    // If no list differed, the picture must still be repainted when it is stale or when this plot
    // had fewer lists than the last (`plotted_ < lists_.size()`). `Finish` returns only a bool, so
    // a paint error is kept in `fault_` for the next `Plot`.
    if (!painting_ && (stale_ || plotted_ < lists_.size())) {
        painting_ = true;
        fault_ = PaintFrom(plotted_);
    }
    // Drops the lists beyond this plot, so the next plot is compared against this one alone.
    lists_.resize(plotted_);
    if (!painting_) return false;
    // The pressed key is painted last, over the plot.
    if (pressed_) picture_.PaintOver(*pressed_);
    pressed_shown_ = pressed_;
    stale_ = false;
    painting_ = false;
    return true;
}

// Compares the pointer list first, then each element's fields, updating `list` in place so that it
// becomes the reference for the next plot. Every field is taken even after a difference is found.
bool FacePainter::Take(std::span<ElementHeader* const> elements, PlottedList& list) {
    bool differs = false;
    if (!std::equal(elements.begin(), elements.end(), list.elements.begin(),
                    list.elements.end())) {
        list.elements.assign(elements.begin(), elements.end());
        differs = true;
    }
    // Resizing keeps the earlier `Plotted` entries, so the elements that remain are still compared
    // field by field.
    list.plotted.resize(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const ElementHeader& element = *elements[i];
        Plotted& kept = list.plotted[i];
        differs |= Keep(kept.element, static_cast<const ElementHeader*>(&element));
        differs |= Keep(kept.kind, element.kind);
        differs |= Keep(kept.image_flags, element.image_flags);
        differs |= Keep(kept.position, element.position);
        differs |= Keep(kept.size, element.size);
        // A hidden element is not painted, so its text may change unseen; it is taken when the
        // element shows again, which its flags tell.
        if (element.kind != ELEMENT_STRING || IsHidden(element)) continue;
        // Read as a `StringElement` only when `kind` is `ELEMENT_STRING`.
        const auto& string = reinterpret_cast<const StringElement&>(element);
        differs |= Keep(kept.font_name, string.font_name);
        differs |= Keep(kept.max_length, string.max_length);
        differs |= Keep(kept.text_colour, string.text_colour);
        differs |= Keep(kept.has_text, string.text != nullptr);
        // The text is copied into a `std::string` and compared by content, not by pointer. A null
        // text leaves the kept copy as it was; `has_text` records that change instead.
        if (string.text != nullptr && kept.text != string.text) {
            kept.text = string.text;
            differs = true;
        }
    }
    return differs;
}

// Clears the picture and replots `lists_[0]` to `lists_[count - 1]` in order, stopping at the
// first error.
std::string FacePainter::PaintFrom(std::size_t count) {
    picture_.Clear();
    for (std::size_t i = 0; i < count; ++i) {
        if (std::string error = picture_.Plot(lists_[i].elements); !error.empty()) return error;
    }
    return {};
}

}  // namespace window
