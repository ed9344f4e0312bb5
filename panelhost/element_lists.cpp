/*
 * Keeps, for each installed element list identified by its root element, the text buffers its
 * string elements write into and the bitmaps loaded from the module, with a count of how many
 * times the list was installed. Install sets these up on the first call only. Update runs the
 * string callbacks and checks that each text fits its buffer. Plot paints the list's shown
 * elements onto a canvas it is given, and Kill undoes one install, freeing everything when the
 * count reaches zero. Update and Plot return an error for a root that was never installed.
 */
#include "panelhost/element_lists.h"

#include <cstring>

#include "panelhost/bitmap_loader.h"
#include "panelhost/element_chain.h"

namespace {

std::string NameOf(const ElementHeader& element) {
    return element.name != nullptr ? element.name : "(unnamed)";
}

Rgba FromColourRef(std::uint32_t colour) {
    return Rgba{static_cast<std::uint8_t>(colour & 0xFF),
                static_cast<std::uint8_t>((colour >> 8) & 0xFF),
                static_cast<std::uint8_t>((colour >> 16) & 0xFF), 255};
}

}  // namespace

// Releases every list whatever its install count, so no string element is left pointing at a freed
// buffer.
ElementLists::~ElementLists() {
    for (auto& [root, list] : lists_) Release(list);
}

ElementLists::Installed* ElementLists::Find(ElementHeader* root) {
    const auto found = lists_.find(root);
    return found == lists_.end() ? nullptr : &found->second;
}

void ElementLists::Release(Installed& list) {
    // The elements' text pointers are cleared before the buffers they point into are destroyed by
    // the clear below.
    for (auto& [element, buffer] : list.texts) element->text = nullptr;
    list.texts.clear();
    list.bitmaps.clear();
}

std::string ElementLists::Install(ElementHeader* root, ResourceHandle module) {
    // Creates the entry if it is absent. The count is raised before any work, so a load failure
    // still leaves the list counted as installed, with the buffers and bitmaps made so far.
    Installed& list = lists_[root];
    if (list.installs++ > 0) return {};
    for (ElementHeader* element : CollectElements(root)) {
        if (element->kind == ELEMENT_STRING) {
            auto* string = reinterpret_cast<StringElement*>(element);
            // max_length + 1 bytes leave room for the terminator: max_length 8 gives a 9-byte
            // buffer.
            auto buffer = std::make_unique<char[]>(string->max_length + 1);   // zero-filled
            string->text = buffer.get();
            list.texts.emplace(string, std::move(buffer));
        } else if (element->resource_id != NO_RESOURCE) {
            std::string error;
            Picture bitmap = LoadModuleBitmap(module, element->resource_id, error);
            if (!error.empty()) return "element " + NameOf(*element) + ": " + error;
            list.bitmaps.emplace(element, std::move(bitmap));
        }
    }
    return {};
}

std::string ElementLists::Update(ElementHeader* root) {
    Installed* list = Find(root);
    if (list == nullptr) return "update of an element list that was never installed";
    for (ElementHeader* element : CollectElements(root)) {
        if (element->kind != ELEMENT_STRING) continue;
        auto* string = reinterpret_cast<StringElement*>(element);
        if (string->callback == nullptr || string->text == nullptr) continue;
        string->callback(string);
        // The callback must leave a terminator within the buffer. If none is found, the last byte
        // is overwritten with one and the update stops at this element, so later callbacks do not
        // run.
        if (std::memchr(string->text, '\0', string->max_length + 1) == nullptr) {
            string->text[string->max_length] = '\0';
            return "string element " + NameOf(*element) + " wrote a text longer than " +
                   std::to_string(string->max_length) + " characters";
        }
    }
    return {};
}

// Does not clear the canvas; the caller supplies it and the renderer, and a FontError stops the
// pass with its message.
std::string ElementLists::Plot(ElementHeader* root, Picture& canvas, TextRenderer& text) {
    Installed* list = Find(root);
    if (list == nullptr) return "plot of an element list that was never installed";
    for (ElementHeader* element : CollectElements(root)) {
        if (IsHidden(*element)) continue;
        if (element->kind == ELEMENT_STRING) {
            auto* string = reinterpret_cast<StringElement*>(element);
            if (string->text == nullptr) continue;
            const PixelBox box{element->position.x, element->position.y, element->size.width,
                               element->size.height};
            try {
                text.DrawCentred(canvas, string->text, box,
                                 string->font_name != nullptr ? string->font_name : "",
                                 string->max_length, FromColourRef(string->text_colour));
            } catch (const FontError& error) {
                return error.what();
            }
        } else if (const auto found = list->bitmaps.find(element); found != list->bitmaps.end()) {
            Blit(found->second, canvas, element->position.x, element->position.y,
                 (element->image_flags & IMAGE_TRANSPARENT) != 0);
        }
    }
    return {};
}

void ElementLists::Kill(ElementHeader* root) {
    Installed* list = Find(root);
    // Unknown roots are ignored; only the kill that brings the count to zero releases the list and
    // removes it.
    if (list == nullptr || --list->installs > 0) return;
    Release(*list);
    lists_.erase(root);
}
