// The 172 set up for cruise with its autopilot on, as fly and fgbridge cruise do it.
#include "panelhost/flightgear/cruise.h"

#include <cmath>

namespace flightgear {
namespace {

double NextTimedFrame(Bridge& bridge) {
    for (;;) {
        const double t = bridge.NextSample().sim_time_s;
        if (std::isfinite(t)) return t;
    }
}

}  // namespace

void SettleInCruise(Bridge& bridge) {
    bridge.SetUpCruise();
    bridge.SetSpeedUp(kSettleSpeedUp);
    const double start_s = NextTimedFrame(bridge);
    while (NextTimedFrame(bridge) - start_s < kCruiseSettleS) {
    }
    bridge.EngageAutopilot();
}

}  // namespace flightgear
