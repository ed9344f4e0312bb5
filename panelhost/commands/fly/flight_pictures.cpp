// panel.png from the host's snapshot, route.png from the moving map.
#include "panelhost/commands/fly/flight_pictures.h"

#include <cstdio>

#include "panelhost/commands/fly/flight_outputs.h"
#include "panelhost/commands/fly/progress.h"
#include "panelhost/map/draw_map.h"

namespace fly {
namespace {

// The pixel size of route.png. FitRoute fits the scene's route and track into it.
constexpr int kRouteWidth = 1200;
constexpr int kRouteHeight = 900;

// Builds the scene from the result: the title, the settings line and a stats line, the route, the
// whole flown track, and, when the track has samples, the aircraft mark at the last one.
moving_map::MapScene RouteScene(const FlightResult& result, const std::string& title,
                                const std::string& settings) {
    moving_map::MapScene scene;
    scene.title = title;
    char stats[160];
    std::snprintf(stats, sizeof stats,
                  "flight time %s, %.1f NM flown, largest distance off the legs %.2f NM",
                  ClockText(result.time_s).c_str(), result.stats.flown_nm(),
                  result.stats.max_off_route_nm());
    scene.lines = {settings, stats};
    scene.route.assign(result.stats.route().begin(), result.stats.route().end());
    for (const TrackSample& s : result.track) scene.track.push_back(s.position);
    if (!result.track.empty()) {
        const TrackSample& last = result.track.back();
        scene.aircraft = moving_map::AircraftMark{last.position, last.heading_deg};
        // The unit numbers its waypoints from 1, as the route is.
        const int to_index = last.to_wpt - 1;
        // A to_wpt of 0, or one past the route's end, leaves scene.to_index as MapScene sets it by
        // default.
        if (to_index >= 0 && to_index < static_cast<int>(scene.route.size())) {
            scene.to_index = to_index;
        }
    }
    // The hold's steer point is passed on as the result carries it.
    scene.steer_point = result.hold_steer_point;
    return scene;
}

}  // namespace

bool FlightPicturesAvailable() { return true; }

std::vector<std::filesystem::path> WriteFlightPictures(flight::UnitPanel& unit,
                                                       const FlightResult& result,
                                                       const std::string& title,
                                                       const std::string& settings,
                                                       const std::filesystem::path& out_dir) {
    // The panel is captured first, as the unit shows it when the flight has ended.
    unit.Snapshot(out_dir / "panel.png");
    const moving_map::MapScene scene = RouteScene(result, title, settings);
    moving_map::WriteMapPng(scene, moving_map::FitRoute(scene, kRouteWidth, kRouteHeight),
                            out_dir / "route.png");
    // route.png is listed before panel.png.
    return {out_dir / "route.png", out_dir / "panel.png"};
}

}  // namespace fly
