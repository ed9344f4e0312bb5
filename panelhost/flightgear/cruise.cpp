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
    // The generic autopilot holds the speed itself: on at once, it settles the aircraft, which was
    // started in cruise with no one at the controls.
    if (bridge.autopilot() == Autopilot::kGeneric) bridge.EngageAutopilot();
    bridge.SetSpeedUp(kSettleSpeedUp);
    const double start_s = NextTimedFrame(bridge);
    while (NextTimedFrame(bridge) - start_s < kCruiseSettleS) {
    }
    bridge.EngageAutopilot();
}

std::string SettlingText(Autopilot autopilot) {
    const std::string seconds = std::to_string(static_cast<int>(kCruiseSettleS));
    if (autopilot == Autopilot::kGeneric) {
        return "generic autopilot on; flying " + seconds +
               " simulated seconds for it to settle the aircraft";
    }
    return "flaps up, cruise power; flying " + seconds +
           " simulated seconds before the autopilot comes on";
}

std::string EngagedText(Autopilot autopilot) {
    return autopilot == Autopilot::kGeneric ? "autopilot in heading, altitude and speed hold"
                                            : "autopilot in heading and altitude hold";
}

}  // namespace flightgear
