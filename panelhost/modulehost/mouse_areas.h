// Finding the mouse area a click falls in, and the face's controls by their names.
#pragma once

#include <optional>
#include <string_view>

#include "host/elements.h"

// The area of a mouse-area list (parent, children, end marks) that takes a click at `point`
// in the gauge's frame: the first child area with an operation whose box contains the point,
// else a parent area with an operation whose box contains it; null when there is none.
const MouseArea* HitTest(const MouseArea* list, PixelPoint point);

// The centre of a control of the display unit's face, by its name in the face table (`HOLD`,
// `PLAN`, `0` …); empty for an unknown name.
std::optional<PixelPoint> ControlCentre(std::string_view control);
// Whether a control's area is called again while its button is held (WPT_INC); false for an
// unknown name.
bool ControlRepeats(std::string_view control);
// The control whose area contains `point`, by its name in the face table; empty for none.
std::optional<std::string_view> ControlAt(PixelPoint point);
// The control names in the face table's order, separated by blanks (for messages).
std::string_view ControlNames();
// The names of the controls that are called again while held, separated by blanks.
std::string_view RepeatingControlNames();
