// How the window's time goes: the simulated aircraft's by the wall clock at the rate the time
// keys choose, or a simulator's own, which flies at the rate it is told and reports the time it
// has flown.
#pragma once

#include <iterator>

#include "host/host_units.h"

namespace window {

// The time accelerations the window steps through.
inline constexpr int kRates[] = {1, 2, 4, 8, 16, 64};

// FlightGear's 172 flies steadily up to this rate: above it FlightGear's frames grow too long.
inline constexpr int kMostFlightGearRate = 8;

class SessionTime {
public:
    virtual ~SessionTime() = default;

    // The simulated seconds owed since the last call, `wall_seconds` of real time having passed
    // at `rate`.
    virtual double Elapsed(double wall_seconds, int rate) = 0;
    // The real time until the next cycle is due, `cycles_owed` of one being owed already.
    virtual double WallSecondsToNextCycle(double cycles_owed, int rate) const = 0;
    virtual void RateChanged(int /*rate*/) {}
    virtual void PauseChanged(bool /*paused*/) {}
    // The fastest of kRates this time may run at.
    virtual int most_rate() const { return kRates[std::size(kRates) - 1]; }
};

// The simulated aircraft's time: the wall clock's, `rate` times as fast.
class WallClockTime : public SessionTime {
public:
    double Elapsed(double wall_seconds, int rate) override { return wall_seconds * rate; }
    double WallSecondsToNextCycle(double cycles_owed, int rate) const override {
        const double due = (1 - cycles_owed) / (rate * TICKS_PER_SECOND);
        return due > 0 ? due : 0;
    }
};

}  // namespace window
