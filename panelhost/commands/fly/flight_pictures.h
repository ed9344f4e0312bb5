// The pictures a flight leaves beside its track: the panel at the end (panel.png), the route
// map (route.png) and, on request, the panel every few minutes. A panelhost built without
// pictures (no libpng, FreeType or Cairo, as for Windows) flies the same and writes none of them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "panelhost/commands/fly/route_flight.h"
#include "panelhost/flight/unit_panel.h"

namespace fly {

bool FlightPicturesAvailable();

// Writes route.png (`settings`: what flew, its subtitle) and panel.png into out_dir and returns
// the files written, or none.
std::vector<std::filesystem::path> WriteFlightPictures(flight::UnitPanel& unit,
                                                       const FlightResult& result,
                                                       const std::string& title,
                                                       const std::string& settings,
                                                       const std::filesystem::path& out_dir);

}  // namespace fly
