// How a flight's time goes. The simulated aircraft's goes by the wall clock at a rate, or as
// fast as the host can run it; a simulator that flies the aircraft itself goes on its own time
// and reports how far it has flown. The flight session asks the clock how many simulated seconds
// it owes; a driver without an event loop of its own blocks on it between advances.
#pragma once

#include <iterator>
#include <optional>
#include <string>

namespace flight {

// The time accelerations a flight steps through.
inline constexpr int kRates[] = {1, 2, 4, 8, 16, 64};

class FlightClock {
public:
    virtual ~FlightClock() = default;

    // The simulated seconds owed since the last call, `wall_seconds` of real time having passed
    // at `rate`.
    virtual double Elapsed(double wall_seconds, int rate) = 0;
    // The real time until the next cycle is due, `cycles_owed` of one being owed already.
    virtual double WallSecondsToNextCycle(double cycles_owed, int rate) const = 0;
    // Blocks until more time may be owed: at most `wall_seconds` on the wall clock, until its
    // next frame for a simulator.
    virtual void Wait(double wall_seconds) = 0;
    virtual void RateChanged(int /*rate*/) {}
    virtual void PauseChanged(bool /*paused*/) {}
    // The fastest of kRates this time may run at.
    virtual int most_rate() const { return kRates[std::size(kRates) - 1]; }
    // Why the flight cannot go on, once what flies the aircraft has gone; nothing before.
    virtual std::optional<std::string> lost() const { return std::nullopt; }
};

}  // namespace flight
