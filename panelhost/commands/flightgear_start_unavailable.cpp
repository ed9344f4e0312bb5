// Where panelhost cannot start FlightGear (Windows, or a build without the FlightGear link):
// --flightgear start says so.
#include "panelhost/commands/command_error.h"
#include "panelhost/commands/flightgear_start.h"

namespace commands {

struct StartedFlightGear::Parts {};

StartedFlightGear::StartedFlightGear(const FlightGearStart&, std::ostream&,
                                     flightgear::BridgeTimes) {
    throw CommandError("--flightgear start: this panelhost cannot start FlightGear; start it "
                       "as the guide says and give --flightgear HOST:PORT");
}

StartedFlightGear::~StartedFlightGear() = default;

flightgear::Bridge StartedFlightGear::Launch(const flightgear::StartPoint&) {
    throw CommandError("--flightgear start: this panelhost cannot start FlightGear");
}

flightgear::Restarter& StartedFlightGear::restarter(double) {
    throw CommandError("--flightgear start: this panelhost cannot start FlightGear");
}

}  // namespace commands
