// The value of --flightgear, which `fly` and `window` both take: FlightGear's endpoint. Included
// only where the FlightGear link is built.
#pragma once

#include <optional>
#include <string>

#include "panelhost/commands/command_error.h"
#include "panelhost/flightgear/endpoint.h"

namespace commands {

// The endpoint "[HOST:]PORT" names; CommandError in the link's own words for anything else.
inline flightgear::Endpoint FlightGearOption(const std::string& text) {
    const std::optional<flightgear::Endpoint> endpoint = flightgear::ParseEndpoint(text);
    if (!endpoint) throw CommandError(flightgear::EndpointOptionRefusal("--flightgear", text));
    return *endpoint;
}

}  // namespace commands
