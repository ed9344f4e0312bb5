// The simulated aircraft's clocks: the wall clock's time at a rate, and a time that owes the
// flight as many cycles as the host can run.
#pragma once

#include "panelhost/flight/flight_clock.h"

namespace flight {

class WallClock : public FlightClock {
public:
    double Elapsed(double wall_seconds, int rate) override { return wall_seconds * rate; }
    double WallSecondsToNextCycle(double cycles_owed, int rate) const override;
    void Wait(double wall_seconds) override;
};

// Owes a simulated minute at every call: a driver that ends the flight mid-advance drops the
// rest. Nothing ever waits.
class FastClock : public FlightClock {
public:
    static constexpr double kOwedAtEachCallS = 60;

    double Elapsed(double, int) override { return kOwedAtEachCallS; }
    double WallSecondsToNextCycle(double, int) const override { return 0; }
    void Wait(double) override {}
};

}  // namespace flight
