// The wall clock's time: cycles fall due at TICKS_PER_SECOND a simulated second.
#include "panelhost/flight/wall_clock.h"

#include <chrono>
#include <thread>

#include "host/host_units.h"

namespace flight {

double WallClock::WallSecondsToNextCycle(double cycles_owed, int rate) const {
    const double due = (1 - cycles_owed) / (rate * TICKS_PER_SECOND);
    return due > 0 ? due : 0;
}

void WallClock::Wait(double wall_seconds) {
    if (wall_seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wall_seconds));
}

}  // namespace flight
