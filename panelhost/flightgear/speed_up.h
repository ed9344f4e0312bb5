// How fast FlightGear's aircraft may be flown, for the options that set it and the clock that
// follows it. Needs nothing built: the commands' options read it in a panelhost without the link.
#pragma once

namespace flightgear {

// FlightGear's 172 flies steadily up to this rate: above it FlightGear's frames grow too long.
inline constexpr int kMostSpeedUp = 8;

}  // namespace flightgear
