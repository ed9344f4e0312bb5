// What draws the panel for the host. The host walks the element lists the module hands it and
// shows the painter their elements, root first: on a list's first install, on each plot, and on
// its last kill. A host without a painter serves the module the same and draws nothing.
#pragma once

#include <span>
#include <string>

#include "host/elements.h"

class PanelPainter {
public:
    virtual ~PanelPainter() = default;

    // A list installed: load what its elements show from the module's resources. Returns an
    // empty string, or what went wrong (the host reports it as the module's fault).
    virtual std::string Install(std::span<ElementHeader* const> elements,
                                ResourceHandle module) = 0;
    // Before the gauges plot a new picture of the panel.
    virtual void Clear() = 0;
    // Draws the shown elements of one list. Returns an empty string, or what went wrong.
    virtual std::string Plot(std::span<ElementHeader* const> elements) = 0;
    // A list killed for the last time: what Install loaded for it goes.
    virtual void Kill(std::span<ElementHeader* const> elements) = 0;
};
