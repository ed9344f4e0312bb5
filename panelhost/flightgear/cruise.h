// What a pilot does in FlightGear's 172 before handing the heading to the unit: flaps up and
// cruise power, a minute for the aircraft to gather speed, then the autopilot in heading and
// altitude hold through its panel's buttons. `panelhost fly --flightgear` and `fgbridge cruise`
// both do it.
#pragma once

#include "panelhost/flightgear/bridge.h"

namespace flightgear {

// Simulated seconds the 172 flies after flaps up and cruise power before its autopilot comes on:
// it gathers speed, so that its altitude hold does not slow it towards a stall.
inline constexpr double kCruiseSettleS = 60;
// The rate while the aircraft settles, whatever the flight's after.
inline constexpr double kSettleSpeedUp = 4;

// Sets the aircraft up for cruise, flies kCruiseSettleS simulated seconds at kSettleSpeedUp and
// engages the autopilot; leaves FlightGear at kSettleSpeedUp. Frames whose simulated time is not
// a number count for nothing. Throws BridgeError as the bridge's calls do.
void SettleInCruise(Bridge& bridge);

}  // namespace flightgear
