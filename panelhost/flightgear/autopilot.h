// The autopilots through which the INS steers FlightGear's aircraft, recognised by what is in the
// aircraft's property tree, not by the aircraft's name:
//   the KAP140 of FlightGear's 172, engaged through its panel's buttons (a Nasal script);
//   FlightGear's generic autopilot (FlightGear's default for an aircraft without an autopilot of
//   its own, and the project's QorJet), whose modes are the names written in three locks.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace flightgear {

enum class Autopilot {
    kKap140,   // /autopilot/KAP140: roll and pitch modes set by its Nasal buttons
    kGeneric,  // /autopilot/locks: each mode set by writing its name in its lock
};

// The KAP140's roll mode, a number its Nasal makes at the start: the KAP140 is there when this
// property has a value.
inline constexpr std::string_view kKap140RollMode = "/autopilot/KAP140/locks/roll-mode";

// FlightGear's generic autopilot: each lock holds the name of the mode that is on, nothing when
// none is. The INS needs the three modes below, with their settings.
inline constexpr std::string_view kHeadingLock = "/autopilot/locks/heading";
inline constexpr std::string_view kAltitudeLock = "/autopilot/locks/altitude";
inline constexpr std::string_view kSpeedLock = "/autopilot/locks/speed";
inline constexpr std::array<std::string_view, 3> kGenericLocks{kHeadingLock, kAltitudeLock,
                                                                kSpeedLock};
inline constexpr std::array<std::string_view, 3> kGenericModes{
    "dg-heading-hold",      // turns to the heading bug (magnetic)
    "altitude-hold",        // holds kTargetAltitude
    "speed-with-throttle",  // holds kTargetSpeed, indicated, with the throttles
};
inline constexpr std::string_view kTargetAltitude = "/autopilot/settings/target-altitude-ft";
inline constexpr std::string_view kTargetSpeed = "/autopilot/settings/target-speed-kt";
// The airspeed kTargetSpeed is held on: indicated.
inline constexpr std::string_view kIndicatedAirspeed = "/velocities/airspeed-kt";

// Where the bridge's script reports whether the aircraft has the generic autopilot's locks: 1 or 0.
inline constexpr std::string_view kGenericFound = "/qor-ins/autopilot/generic";

// A Nasal script for an aircraft without a KAP140: writes 1 to kGenericFound when the three
// locks exist (a lock that is off exists with an empty value, which the property server cannot
// tell from a missing one), else 0; and with the locks, keeps the unit's two autopilot inputs in
// the stream's properties kGenericEngagedFlag and kGenericHeadingFlag (properties.h) as the
// heading lock changes: engaged in any roll mode, heading mode in heading bug hold. Run again in
// the same FlightGear it adds no second listener.
std::string GenericAutopilotScript();

// True when the locks' values, in the order of kGenericLocks, are kGenericModes.
bool GenericEngaged(std::span<const std::string> locks);

// One line saying why the INS cannot steer `aircraft` (FlightGear's name for it): it has neither
// autopilot.
std::string NoAutopilotMessage(std::string_view aircraft);

}  // namespace flightgear
