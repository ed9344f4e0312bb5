// The painter the window gives its host: it paints the panel's picture only when a plot would
// paint something else than the picture already shows. The host plots on every frame the
// window may draw; most of those plots show the same elements in the same state, and painting
// them again (bitmaps blitted, every display's text rasterised) was most of what a frame cost.
//
// Each list the host plots is compared, element by element, with the same list of the plot the
// picture shows: the element, its flags, place and size, and a string's font, length, colour
// and text, which is all the panel's picture reads. At the first list that differs the picture
// is cleared and the lists of this plot painted from the first, so the picture is painted as it
// would have been with every list painted.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/elements.h"
#include "panelhost/drawing/panel_picture.h"
#include "panelhost/modulehost/panel_painter.h"

namespace window {

class FacePainter : public PanelPainter {
public:
    explicit FacePainter(PanelPicture& picture) : picture_(picture) {}

    std::string Install(std::span<ElementHeader* const> elements, ResourceHandle module) override;
    void Clear() override;
    std::string Plot(std::span<ElementHeader* const> elements) override;
    void Kill(std::span<ElementHeader* const> elements) override;

    // Before the host plots: the key drawn pressed over the plot (PanelPicture::PaintOver), by
    // layout name, or none.
    void ShowPressed(std::optional<std::string_view> element_name);
    // After the host plots: the key pressed painted over a new picture. True when the picture
    // was painted again since the last call. A plot with fewer lists than the one before is
    // painted here; what went wrong painting it is told by the next Plot, to the host.
    bool Finish();

    const Picture& picture() const { return picture_.picture(); }

private:
    // What the panel's picture reads of an element to paint it.
    struct Plotted {
        const ElementHeader* element = nullptr;
        std::uint32_t kind = 0;
        std::uint32_t image_flags = 0;
        PixelPoint position{};
        PixelSize size{};
        const char* font_name = nullptr;
        std::uint32_t max_length = 0;
        std::uint32_t text_colour = 0;
        bool has_text = false;
        std::string text;
    };
    struct PlottedList {
        std::vector<ElementHeader*> elements;
        std::vector<Plotted> plotted;
    };

    // Takes the state of a list into `list`; true when it differs from what `list` held.
    static bool Take(std::span<ElementHeader* const> elements, PlottedList& list);
    // Clears the picture and paints the lists of this plot before `count`.
    std::string PaintFrom(std::size_t count);

    PanelPicture& picture_;
    std::vector<PlottedList> lists_;   // the plot the picture shows, then the one in progress
    std::size_t plotted_ = 0;          // lists plotted since the host cleared
    bool painting_ = false;            // this plot paints
    bool stale_ = true;                // lists installed or killed, or the pressed key changed
    std::string fault_;                // met in Finish, for the next Plot to tell
    std::optional<std::string> pressed_;
    std::optional<std::string> pressed_shown_;
};

}  // namespace window
