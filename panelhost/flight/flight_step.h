// The flight step: one host cycle of a flight, the same whichever command flies the unit and
// whatever supplies the aircraft. The aircraft's state goes into the host variables, the host
// runs one cycle, the heading bug the unit sent goes back to the aircraft, which moves one
// cycle on, and the TO waypoint the unit then shows is read. Simulated time becomes cycles at
// 18 a simulated second.
#pragma once

#include <functional>
#include <optional>

#include "host/host_units.h"
#include "panelhost/flight/aircraft_state.h"
#include "panelhost/flight/unit_panel.h"

namespace flight {

struct StepReport {
    long cycle;                       // cycles the step has run, this one included
    double time_s;                    // simulated time at the start of this cycle
    AircraftState fed;                // the state the host variables took for it
    std::optional<int> heading_bug;   // the bug the unit sent in it; empty: HOLD does not steer
    int to_wpt;                       // the TO waypoint shown after it, 0 when none is
    bool to_changed;                  // to_wpt differs from the cycle before's (0 at the start)
};

class FlightStep {
public:
    static constexpr double kCycleSeconds = 1.0 / TICKS_PER_SECOND;

    // Both outlive the step.
    FlightStep(UnitPanel& unit, AircraftSource& aircraft) : unit_(unit), aircraft_(aircraft) {}

    // One cycle now.
    StepReport Cycle();
    // Owes the unit `simulated_seconds` more, TICKS_PER_SECOND cycles a second, a fraction of a
    // cycle carried to the next call; owing more than `most_cycles_owed`, it drops the rest. Runs
    // the whole cycles owed, handing each report to `each`, and returns how many ran. When `each`
    // returns false, no more run: the whole cycles still owed are dropped.
    int Advance(double simulated_seconds, double most_cycles_owed,
                const std::function<bool(const StepReport&)>& each);
    // The fraction of a cycle owed after Advance, [0, 1).
    double cycles_owed() const { return cycles_owed_; }

    long cycles() const { return cycles_; }
    double simulated_seconds() const { return static_cast<double>(cycles_) * kCycleSeconds; }
    // The last bug the unit sent, however many cycles ago.
    std::optional<int> heading_bug() const { return heading_bug_; }
    // Whether the unit sent a bug in the last cycle.
    bool hold_steers() const { return hold_steers_; }
    int to_wpt() const { return to_wpt_; }

private:
    UnitPanel& unit_;
    AircraftSource& aircraft_;
    long cycles_ = 0;
    double cycles_owed_ = 0;
    std::optional<int> heading_bug_;
    bool hold_steers_ = false;
    int to_wpt_ = 0;
};

}  // namespace flight
