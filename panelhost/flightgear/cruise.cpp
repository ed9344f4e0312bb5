// The aircraft set up for cruise with its autopilot on, as fly and fgbridge cruise do it.
#include "panelhost/flightgear/cruise.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace flightgear {
namespace {

double NextTimedFrame(Bridge& bridge) {
    for (;;) {
        const double t = bridge.NextSample().sim_time_s;
        if (std::isfinite(t)) return t;
    }
}

// True when the generic autopilot holds the altitude and airspeed it was set to.
bool OnTargets(Bridge& bridge) {
    const std::array<std::string_view, 4> paths{kAltitudeProperty, kTargetAltitude,
                                                kIndicatedAirspeed, kTargetSpeed};
    std::vector<double> v;
    for (std::string_view path : paths) v.push_back(ParseValue(bridge.Get(path)));
    return std::abs(v[0] - v[1]) <= kSettledAltitudeFt && std::abs(v[2] - v[3]) <= kSettledAirspeedKt;
}

}  // namespace

void SettleInCruise(Bridge& bridge) {
    bridge.SetUpCruise();
    const bool generic = bridge.autopilot() == Autopilot::kGeneric;
    // The generic autopilot holds the speed itself: on at once, it settles the aircraft, which was
    // started in cruise with no one at the controls.
    if (generic) bridge.EngageAutopilot();
    bridge.SetSpeedUp(kSettleSpeedUp);
    const double start_s = NextTimedFrame(bridge);
    double checked_s = start_s;
    for (double t = start_s; t - start_s < kCruiseSettleS;) t = NextTimedFrame(bridge);
    while (generic) {
        const double t = NextTimedFrame(bridge);
        if (t - start_s >= kMostSettleS) break;
        if (t - checked_s < kSettleCheckS) continue;
        checked_s = t;
        if (OnTargets(bridge)) break;
    }
    bridge.EngageAutopilot();
}

std::string SettlingText(Autopilot autopilot) {
    const std::string seconds = std::to_string(static_cast<int>(kCruiseSettleS));
    if (autopilot == Autopilot::kGeneric) {
        return "generic autopilot on; flying " + seconds + " to " +
               std::to_string(static_cast<int>(kMostSettleS)) +
               " simulated seconds, until it holds its altitude and airspeed";
    }
    return "flaps up, cruise power; flying " + seconds +
           " simulated seconds before the autopilot comes on";
}

std::string EngagedText(Autopilot autopilot) {
    return autopilot == Autopilot::kGeneric ? "autopilot in heading, altitude and speed hold"
                                            : "autopilot in heading and altitude hold";
}

}  // namespace flightgear
