// The map's look: a dark cockpit palette, line widths, marker and text sizes, in one place for
// the drawing and for the tests that sample its pixels.
#pragma once

#include <algorithm>
#include <cstdint>

#include "panelhost/map/map_scene.h"

namespace moving_map {

struct Colour {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
};

namespace style {

constexpr Colour kBackground{16, 22, 30};
constexpr Colour kGraticule{38, 50, 64};
constexpr Colour kGraticuleText{105, 122, 140};
constexpr Colour kLeg{150, 162, 178};          // legs already flown or still to come
constexpr Colour kActiveLeg{236, 72, 222};     // the leg into the TO waypoint
constexpr Colour kWaypoint{80, 200, 235};      // ring of a waypoint
constexpr Colour kToWaypoint{236, 72, 222};    // filled marker and ring of the TO waypoint
constexpr Colour kTrack{96, 222, 120};
constexpr Colour kAircraft{255, 204, 48};
constexpr Colour kSteer{255, 112, 64};          // where HOLD steers: marker, line, edge arrow
constexpr Colour kText{228, 233, 238};
constexpr Colour kDimText{160, 172, 186};
constexpr Colour kBand{10, 14, 20};            // under the title, drawn at kBandAlpha
constexpr double kBandAlpha = 0.85;

constexpr double kLegWidth = 5;
constexpr double kGeodesicStepPx = 3;          // between the samples of a line drawn as a geodesic
constexpr double kTrackWidth = 2;
constexpr double kWaypointRadius = 6.5;        // ring of a waypoint
constexpr double kToRadius = 7;                // filled disc of the TO waypoint
constexpr double kToRingRadius = 12;
constexpr double kAircraftLength = 34;         // nose to tail, pixels
constexpr double kSteerWidth = 2.5;            // the dashed line from the aircraft
constexpr double kSteerDash[] = {9, 6};        // on, off
constexpr double kSteerMarkerRadius = 20;      // centre to the tips of its diamond
constexpr double kEdgeArrowLength = 22;        // the arrow at the edge toward a point off the map
// Waypoints whose markers lie closer than this share one marker and one label.
constexpr double kSamePlacePx = kWaypointRadius;

constexpr double kTitleSize = 22;              // pixels
constexpr double kLineSize = 15;
constexpr double kLabelSize = 15;
constexpr double kSmallSize = 12;

// Height of the band across the top that holds the title and its lines; 0 without a title.
inline int TitleBandHeight(const MapScene& scene) {
    if (scene.title.empty() && scene.lines.empty()) return 0;
    const int lines = static_cast<int>(std::min<std::size_t>(scene.lines.size(), 2));
    return 40 + 22 * lines;
}

}  // namespace style
}  // namespace moving_map
