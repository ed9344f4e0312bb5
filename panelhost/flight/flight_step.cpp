// One flight step, and simulated time turned into the cycles it owes.
#include "panelhost/flight/flight_step.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>


namespace flight {

StepReport FlightStep::Cycle() {
    StepReport report{};
    // This time is read before the cycle count goes up, so it is the time at the start of this
    // cycle.
    report.time_s = simulated_seconds();
    report.fed = aircraft_.State();
    // The state is fed before the unit runs. The aircraft moves only after the unit has used it.
    aircraft_.Feed(unit_, report.fed);
    unit_.Cycle();
    report.cycle = ++cycles_;

    report.heading_bug = unit_.HeadingBug();
    hold_steers_ = report.heading_bug.has_value();
    // heading_bug_ keeps the last bug sent, while hold_steers_ tells whether one came in this
    // cycle.
    if (report.heading_bug) heading_bug_ = report.heading_bug;
    aircraft_.Follow(report.heading_bug, kCycleSeconds);

    // atoi gives 0 for text that does not start with a number, so such a display reads as no TO
    // waypoint.
    report.to_wpt = std::atoi(unit_.DisplayText("wpt_number_display").c_str());
    report.to_changed = report.to_wpt != to_wpt_;
    to_wpt_ = report.to_wpt;
    return report;
}

int FlightStep::Advance(double simulated_seconds, double most_cycles_owed,
                        const std::function<bool(const StepReport&)>& each) {
    // For example, with 0.4 owed and 2.3 cycles added, 2.7 are owed, two cycles run and 0.7
    // carries over.
    cycles_owed_ =
        std::min(cycles_owed_ + simulated_seconds * TICKS_PER_SECOND, most_cycles_owed);
    int ran = 0;
    while (cycles_owed_ >= 1) {
        cycles_owed_ -= 1;
        ++ran;
        if (!each(Cycle())) {
            // floor drops the whole cycles still owed and keeps only the fraction.
            cycles_owed_ -= std::floor(cycles_owed_);
            break;
        }
    }
    return ran;
}

}  // namespace flight
