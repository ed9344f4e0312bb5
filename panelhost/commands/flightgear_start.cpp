// The FlightGear a command starts, through the link's launcher.
#include "panelhost/commands/flightgear_start.h"

#include "panelhost/flightgear/flightgear_launcher.h"

namespace commands {

// Kept behind parts_, so that flightgear_start.h names no launcher type; it lives as long as the
// StartedFlightGear does.
struct StartedFlightGear::Parts {
    flightgear::FlightGearLauncher launcher;
};

// The launcher gets the start's launch settings, its session folder and `out`. If it throws, no
// StartedFlightGear exists and nothing needs ending.
StartedFlightGear::StartedFlightGear(const FlightGearStart& start, std::ostream& out,
                                     flightgear::BridgeTimes times)
    : parts_(new Parts{flightgear::FlightGearLauncher(start.launch, start.session, out, times)}) {}

// Defined here, where Parts is complete, because unique_ptr needs the full type to delete it.
StartedFlightGear::~StartedFlightGear() = default;

flightgear::Bridge StartedFlightGear::Launch(const flightgear::StartPoint& plan_start) {
    return parts_->launcher.Launch(plan_start);
}

// The speed-up is set on the same launcher before it is handed back as the Restarter, so a restart
// carries on at that rate.
flightgear::Restarter& StartedFlightGear::restarter(double speed_up) {
    parts_->launcher.set_speed_up(speed_up);
    return parts_->launcher;
}

}  // namespace commands
