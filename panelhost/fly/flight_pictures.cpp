/*
 * Writes the two end-of-flight pictures: the panel as the host shows it now, and the route map.
 * For the route map, WriteRoutePicture gathers a title, the settings line, a stats line, the route
 * and the latitude and longitude of each track sample into a RouteMapInput, then hands it to
 * WriteRouteMap.
 */
#include "panelhost/fly/flight_pictures.h"

#include <cstdio>

#include "panelhost/fly/flight_outputs.h"
#include "panelhost/fly/progress.h"
#include "panelhost/fly/route_map.h"
#include "panelhost/png_writer.h"

namespace fly {
namespace {

void WriteRoutePicture(const FlightResult& result, const std::string& title,
                       const AircraftConfig& aircraft, const std::filesystem::path& file) {
    RouteMapInput input;
    input.title = title;
    // 160 bytes holds the stats line; if the text were longer, snprintf would cut it short instead
    // of writing past the buffer.
    char stats[160];
    std::snprintf(stats, sizeof stats,
                  "flight time %s, %.1f NM flown, largest distance off the legs %.2f NM",
                  ClockText(result.time_s).c_str(), result.stats.flown_nm(),
                  result.stats.max_off_route_nm());
    input.lines = {SettingsText(aircraft), stats};
    input.route = result.stats.route();
    for (const TrackSample& s : result.track) input.track.push_back({s.lat_deg, s.lon_deg});
    WriteRouteMap(input, file);
}

}  // namespace

bool FlightPicturesAvailable() { return true; }

std::vector<std::filesystem::path> WriteFlightPictures(PanelHost& host, const FlightResult& result,
                                                       const std::string& title,
                                                       const AircraftConfig& aircraft,
                                                       const std::filesystem::path& out_dir) {
    // The panel is written before the route map, but the returned list puts route.png first.
    WritePng(host.Snapshot(), out_dir / "panel.png");
    WriteRoutePicture(result, title, aircraft, out_dir / "route.png");
    return {out_dir / "route.png", out_dir / "panel.png"};
}

}  // namespace fly
