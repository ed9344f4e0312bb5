// The flight with FlightGear's aircraft: what a pilot does in FlightGear before handing the
// heading to the unit, then the flight itself.
#include "panelhost/commands/fly/flightgear_flight.h"

#include <chrono>
#include <cstdio>

#include "panelhost/commands/flightgear_option.h"
#include "panelhost/flightgear/bridge.h"
#include "panelhost/flightgear/cruise.h"
#include "panelhost/flightgear/flightgear_aircraft.h"
#include "panelhost/flightgear/restart_files.h"

namespace fly {
namespace {

flightgear::BridgeTimes Times(const FlightGearSettings& flightgear) {
    flightgear::BridgeTimes times;
    if (flightgear.frame_timeout_s) {
        times.answer = std::chrono::milliseconds(
            static_cast<std::chrono::milliseconds::rep>(*flightgear.frame_timeout_s * 1000));
    }
    return times;
}

}  // namespace

bool FlightGearAvailable() { return true; }

void CheckFlightGearEndpoint(const std::string& text) { commands::FlightGearOption(text); }

std::string FlightGearSettingsText(const FlightGearSettings& flightgear) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "FlightGear's aircraft at %s, its own wind, temperature and variation, "
                  "speed-up %g",
                  flightgear.endpoint.c_str(), flightgear.speed_up);
    return text;
}

struct FlightGearFlight::Link {
    flightgear::Bridge bridge;
};

FlightGearFlight::FlightGearFlight(const FlightGearSettings& flightgear) : flightgear_(flightgear) {
    const flightgear::Endpoint endpoint = commands::FlightGearOption(flightgear.endpoint);
    link_.reset(new Link{flightgear::Bridge::Connect(endpoint, Times(flightgear))});
}

FlightGearFlight::~FlightGearFlight() = default;

FlightResult FlightGearFlight::Fly(flight::UnitPanel& unit, std::vector<plan::Waypoint> route,
                                   const FlightSettings& settings, std::ostream& out) {
    flightgear::Bridge& bridge = link_->bridge;
    out << "  FlightGear: " << flightgear::SettlingText(bridge.autopilot()) << "\n" << std::flush;
    flightgear::SettleInCruise(bridge);
    bridge.SetSpeedUp(flightgear_.speed_up);
    std::optional<flightgear::RestartFiles> restarter;
    if (flightgear_.restart_dir) {
        restarter.emplace(*flightgear_.restart_dir, flightgear_.speed_up, out,
                          std::chrono::minutes(10), Times(flightgear_));
    }
    flightgear::FlightGearAircraft aircraft(bridge, restarter ? &*restarter : nullptr);
    char start[160];
    std::snprintf(start, sizeof start,
                  ", speed-up %g; the flight starts at FlightGear's simulated time %.1f s\n",
                  flightgear_.speed_up, aircraft.start_s());
    out << "  FlightGear: " << flightgear::EngagedText(bridge.autopilot()) << start
        << std::flush;
    FlightResult result = FlyWith(unit, std::move(route), aircraft, aircraft, settings, out);
    // FlightGear back at its own pace for the pilot; one that has gone costs nothing.
    if (result.end != FlightEnd::kAircraftLost) aircraft.SetSpeedUp(1);
    return result;
}

}  // namespace fly
