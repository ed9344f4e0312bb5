// Where things go on the map, worked out in pixels without drawing: rectangles that must not
// cover each other, the place of a grid line's label, waypoints that share one place, and where
// a line leaves the map.
#pragma once

#include <optional>
#include <vector>

#include "panelhost/map/map_view.h"

namespace moving_map {

// A rectangle in pixels, left and top inclusive, right and bottom exclusive.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom &&
               other.top < bottom;
    }
    bool Contains(PixelPoint p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
};

// The box of a grid line's label, `width` pixels wide in a font of `size` pixels: beside the
// point where the line first comes onto the map below `top`, or, when that box would cover one
// of `taken` (the overlays and the labels placed before), beside the first point further along
// the line where it covers none. Empty when the line does not come onto the map from outside,
// or leaves no room on it.
std::optional<Box> PlaceLineLabel(const std::vector<PixelPoint>& line, double width,
                                  double size, const MapView& view, double top,
                                  const std::vector<Box>& taken);

// Waypoints drawn at one place: they share a marker and one label ("3,7").
struct WaypointGroup {
    PixelPoint at;                 // where the first of them lies
    std::vector<int> indices;      // 0-based, ascending
};

// The waypoints at `points` (in route order) grouped: each joins the first group whose place
// lies within `within_px` of it, or starts a group of its own.
std::vector<WaypointGroup> GroupByPlace(const std::vector<PixelPoint>& points,
                                        double within_px);

// Where a line going out of `area` crosses its border the first time, and its direction there.
struct EdgeCrossing {
    PixelPoint at;
    double dx = 0;   // unit vector along the line, outward
    double dy = 0;
};

// The first crossing of `line` from inside `area` to outside it; empty when the line never
// goes out of the area from inside it.
std::optional<EdgeCrossing> FirstExit(const std::vector<PixelPoint>& line, const Box& area);

}  // namespace moving_map
