// When a flight's next host cycle may run: at once (fast time), by the wall clock (real time), or
// once a simulator that flies the aircraft itself has reached that moment of its own time.
#pragma once

#include <optional>
#include <string>

namespace flight {

class FlightClock {
public:
    virtual ~FlightClock() = default;

    // Waits until the cycle at `time_s`, simulated seconds since the flight began, may run.
    // Returns why the flight cannot go on instead, when what flies the aircraft has gone.
    virtual std::optional<std::string> WaitFor(double time_s) = 0;
};

}  // namespace flight
