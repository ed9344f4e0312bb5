// The panel as the host draws it: the bitmaps of the element lists, loaded from the module's
// resources when a list is installed, and the shown elements painted onto a picture of the
// face's size each time the host plots the panel, the texts drawn with the TextRenderer.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "host/elements.h"
#include "panel/face_table.h"
#include "panelhost/drawing/picture.h"
#include "panelhost/drawing/text_renderer.h"
#include "panelhost/modulehost/panel_painter.h"

// The panel is the face: the root of the display unit's chain.
inline constexpr int kPanelWidth = FACE_ELEMENTS[0].size.width;
inline constexpr int kPanelHeight = FACE_ELEMENTS[0].size.height;

class PanelPicture : public PanelPainter {
public:
    PanelPicture();
    ~PanelPicture() override;
    PanelPicture(const PanelPicture&) = delete;
    PanelPicture& operator=(const PanelPicture&) = delete;

    std::string Install(std::span<ElementHeader* const> elements, ResourceHandle module) override;
    void Clear() override;
    std::string Plot(std::span<ElementHeader* const> elements) override;
    void Kill(std::span<ElementHeader* const> elements) override;

    // The panel as last plotted.
    const Picture& picture() const { return canvas_; }
    // Paints the bitmap of the element of that layout name over the panel as last plotted,
    // shown by the unit or not: a key drawn pressed while the host runs no cycle. False when no
    // installed element of that name has a bitmap.
    bool PaintOver(std::string_view element_name);

private:
    std::map<const ElementHeader*, Picture> bitmaps_;
    Picture canvas_{kPanelWidth, kPanelHeight};
    std::unique_ptr<TextRenderer> text_;   // made at the first plot: fonts load only to draw
};
