// How fast FlightGear's aircraft may be flown, for the options that set it and the clock that
// follows it. Needs nothing built: the commands' options read it in a panelhost without the link.
#pragma once

namespace flightgear {

// FlightGear flies the 172 and QorJet steadily up to this rate, headless on a two-core machine:
// at 16x both flew their routes as at 8x, to within 0.03 NM a leg. At 32x FlightGear fell behind
// (29.7x), its frames grew too long, and QorJet overshot a waypoint by 13 NM.
inline constexpr int kMostSpeedUp = 16;

}  // namespace flightgear
