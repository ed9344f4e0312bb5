// The flight's pictures in a panelhost built without libpng and FreeType: there are none; the
// track, the summary and the terminal output are the same as with pictures.
#include "panelhost/commands/fly/flight_pictures.h"

namespace fly {

bool FlightPicturesAvailable() { return false; }

std::vector<std::filesystem::path> WriteFlightPictures(flight::UnitPanel&, const FlightResult&,
                                                       const std::string&,
                                                       const std::string&,
                                                       const std::filesystem::path&) {
    return {};
}

}  // namespace fly
