// Painting the element lists onto the panel's picture: bitmaps blitted, texts drawn.
#include "panelhost/drawing/panel_picture.h"

#include "panelhost/drawing/bitmap_loader.h"
#include "panelhost/modulehost/element_chain.h"

namespace {

std::string NameOf(const ElementHeader& element) {
    return element.name != nullptr ? element.name : "(unnamed)";
}

// The low byte is red, the next green and the next blue; the top byte is dropped and alpha is
// forced opaque. For example, 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
Rgba FromColourRef(std::uint32_t colour) {
    return Rgba{static_cast<std::uint8_t>(colour & 0xFF),
                static_cast<std::uint8_t>((colour >> 8) & 0xFF),
                static_cast<std::uint8_t>((colour >> 16) & 0xFF), 255};
}

}  // namespace

PanelPicture::PanelPicture() = default;
PanelPicture::~PanelPicture() = default;

// Keyed by element pointer, so installing the same elements again replaces their bitmaps. String
// elements and elements without a resource get no entry, and the first bitmap that fails to load
// stops the loop, keeping the ones loaded before it.
std::string PanelPicture::Install(std::span<ElementHeader* const> elements,
                                  ResourceHandle module) {
    for (const ElementHeader* element : elements) {
        if (element->kind == ELEMENT_STRING || element->resource_id == NO_RESOURCE) continue;
        std::string error;
        Picture bitmap = LoadModuleBitmap(module, element->resource_id, error);
        if (!error.empty()) return "element " + NameOf(*element) + ": " + error;
        bitmaps_.insert_or_assign(element, std::move(bitmap));
    }
    return {};
}

// Plot paints over whatever is there and never clears, so this opaque black fill is what erases
// the previous frame.
void PanelPicture::Clear() { canvas_.Fill(Rgba{0, 0, 0, 255}); }

std::string PanelPicture::Plot(std::span<ElementHeader* const> elements) {
    try {
        // If the renderer's constructor throws, text_ stays empty and the FontError comes back as
        // the result, so the next plot tries again.
        if (!text_) text_ = std::make_unique<TextRenderer>();
        // Elements are painted in list order, later ones over earlier ones; a FontError ends the
        // pass with the canvas partly painted.
        for (const ElementHeader* element : elements) {
            if (IsHidden(*element)) continue;
            if (element->kind == ELEMENT_STRING) {
                const auto* string = reinterpret_cast<const StringElement*>(element);
                if (string->text == nullptr) continue;
                const PixelBox box{element->position.x, element->position.y,
                                   element->size.width, element->size.height};
                text_->DrawCentred(canvas_, string->text, box,
                                   string->font_name != nullptr ? string->font_name : "",
                                   string->max_length, FromColourRef(string->text_colour));
            } else if (const auto found = bitmaps_.find(element); found != bitmaps_.end()) {
                // Non-string elements without an installed bitmap draw nothing.
                Blit(found->second, canvas_, element->position.x, element->position.y,
                     (element->image_flags & IMAGE_TRANSPARENT) != 0);
            }
        }
    } catch (const FontError& error) {
        return error.what();
    }
    return {};
}

bool PanelPicture::PaintOver(std::string_view element_name) {
    // Searched in the map's pointer order; only the first element of that name is painted.
    for (const auto& [element, bitmap] : bitmaps_) {
        if (element->name == nullptr || element_name != element->name) continue;
        Blit(bitmap, canvas_, element->position.x, element->position.y,
             (element->image_flags & IMAGE_TRANSPARENT) != 0);
        return true;
    }
    return false;
}

void PanelPicture::Kill(std::span<ElementHeader* const> elements) {
    // Erasing an element that was never installed does nothing, and the canvas keeps whatever the
    // killed elements last painted.
    for (const ElementHeader* element : elements) bitmaps_.erase(element);
}
