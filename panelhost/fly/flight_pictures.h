// The pictures a flight leaves beside its track: the panel at the end (panel.png), the route
// map (route.png) and, on request, the panel every few minutes. A panelhost built without
// pictures (no libpng, FreeType or Cairo, as for Windows) flies the same and writes none of them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "panelhost/fly/aircraft.h"
#include "panelhost/fly/flight.h"
#include "panelhost/panel_host.h"

namespace fly {

bool FlightPicturesAvailable();

// Writes route.png and panel.png into out_dir and returns the files written, or none.
std::vector<std::filesystem::path> WriteFlightPictures(PanelHost& host, const FlightResult& result,
                                                       const std::string& title,
                                                       const AircraftConfig& aircraft,
                                                       const std::filesystem::path& out_dir);

}  // namespace fly
