// Label boxes, waypoint groups and edge crossings, in pixels.
#include "panelhost/map/map_layout.h"

#include <algorithm>
#include <cmath>

namespace moving_map {
namespace {

// `value` within [low, high]; `low` wins when the range is empty (a label wider than the map).
double Within(double value, double low, double high) {
    return std::max(std::min(value, high), low);
}

bool Finite(PixelPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The label's box beside a point of its line, kept on the map below `top`.
Box LabelBox(PixelPoint p, double width, double size, const MapView& view, double top) {
    const double x = Within(p.x + 4, 3.0, view.width - width - 3);
    const double y = Within(p.y - 4, top + size + 2, view.height - 4.0);
    return {x - 2, y - size - 2, x + width + 2, y + 4};
}

}  // namespace

std::optional<Box> PlaceLineLabel(const std::vector<PixelPoint>& line, double width,
                                  double size, const MapView& view, double top,
                                  const std::vector<Box>& taken) {
    const auto shown = [&](PixelPoint p) {
        return p.x >= 0 && p.y >= top && p.x < view.width && p.y < view.height;
    };
    std::size_t entry = 1;
    while (entry < line.size() && !(shown(line[entry]) && !shown(line[entry - 1]))) ++entry;
    for (std::size_t i = entry; i < line.size(); ++i) {
        if (!shown(line[i])) continue;
        const Box box = LabelBox(line[i], width, size, view, top);
        if (std::none_of(taken.begin(), taken.end(),
                         [&](const Box& other) { return box.Overlaps(other); })) {
            return box;
        }
    }
    return std::nullopt;
}

std::vector<WaypointGroup> GroupByPlace(const std::vector<PixelPoint>& points,
                                        double within_px) {
    std::vector<WaypointGroup> groups;
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        const PixelPoint p = points[static_cast<std::size_t>(i)];
        const auto near = std::find_if(groups.begin(), groups.end(), [&](const WaypointGroup& g) {
            return std::hypot(p.x - g.at.x, p.y - g.at.y) <= within_px;
        });
        if (near != groups.end()) {
            near->indices.push_back(i);
        } else {
            groups.push_back({p, {i}});
        }
    }
    return groups;
}

std::optional<EdgeCrossing> FirstExit(const std::vector<PixelPoint>& line, const Box& area) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        const PixelPoint a = line[i - 1], b = line[i];
        if (!Finite(a) || !Finite(b) || !area.Contains(a) || area.Contains(b)) continue;
        const double dx = b.x - a.x, dy = b.y - a.y;
        // The part of the segment inside the area ends at the first border it reaches.
        double t = 1;
        if (b.x < area.left) t = std::min(t, (area.left - a.x) / dx);
        if (b.x >= area.right) t = std::min(t, (area.right - a.x) / dx);
        if (b.y < area.top) t = std::min(t, (area.top - a.y) / dy);
        if (b.y >= area.bottom) t = std::min(t, (area.bottom - a.y) / dy);
        const double length = std::hypot(dx, dy);
        return EdgeCrossing{{a.x + t * dx, a.y + t * dy}, dx / length, dy / length};
    }
    return std::nullopt;
}

}  // namespace moving_map
