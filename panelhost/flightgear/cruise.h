// What a pilot does in FlightGear before handing the heading to the unit. In the 172: flaps up
// and cruise power, a minute for the aircraft to gather speed, then the autopilot in heading and
// altitude hold through its panel's buttons. In an aircraft on FlightGear's generic autopilot:
// the autopilot at once in heading, altitude and speed hold, then a minute for it to settle the
// aircraft. `panelhost fly --flightgear` and `fgbridge cruise` both do it.
#pragma once

#include <string>

#include "panelhost/flightgear/bridge.h"
#include "panelhost/flightgear/speed_up.h"

namespace flightgear {

// Simulated seconds the 172 flies after flaps up and cruise power before its autopilot comes on:
// it gathers speed, so that its altitude hold does not slow it towards a stall. The generic
// autopilot, which holds the speed too, flies them engaged.
inline constexpr double kCruiseSettleS = 60;
// The rate while the aircraft settles, whatever the flight's after: the most FlightGear flies
// steadily, since nobody watches the settling.
inline constexpr double kSettleSpeedUp = kMostSpeedUp;

// The generic autopilot flies on after kCruiseSettleS until it holds the altitude and the
// airspeed it was set to (within these, looked at every kSettleCheckS), kMostSettleS at most. An
// aircraft started in the air starts slower than asked (QorJet at 35,000 ft: 213 kt indicated
// for 264) and takes minutes to gather speed at that altitude.
inline constexpr double kSettledAltitudeFt = 100;
inline constexpr double kSettledAirspeedKt = 3;
inline constexpr double kSettleCheckS = 5;
inline constexpr double kMostSettleS = 600;

// Sets the aircraft up for cruise, flies kCruiseSettleS simulated seconds at kSettleSpeedUp and
// engages the autopilot (the generic one before those seconds, and it flies on until it holds
// its targets); leaves FlightGear at kSettleSpeedUp. Frames whose simulated time is not a number
// count for nothing. Throws BridgeError as the bridge's calls do.
void SettleInCruise(Bridge& bridge);

// What SettleInCruise does with the bridge's autopilot, and the modes the autopilot is left in,
// for the flight's lines.
std::string SettlingText(Autopilot autopilot);
std::string EngagedText(Autopilot autopilot);

}  // namespace flightgear
