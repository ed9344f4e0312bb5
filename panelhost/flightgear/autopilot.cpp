// FlightGear's generic autopilot as the bridge finds and reads it.
#include "panelhost/flightgear/autopilot.h"

#include "panelhost/flightgear/properties.h"

namespace flightgear {

std::string GenericAutopilotScript() {
    const std::string quoted_locks = "[\"" + std::string(kHeadingLock) + "\", \"" +
                                     std::string(kAltitudeLock) + "\", \"" +
                                     std::string(kSpeedLock) + "\"]";
    // The listening flag is set by the first run that finds the locks, and a later run sees it and
    // adds no listener. Only the heading lock, locks[0], is listened to. It sets engaged when it
    // holds any mode name, and heading when it holds kGenericModes[0].
    return "var locks = " + quoted_locks +
           ";\n"
           "var found = 1;\n"
           "foreach (var path; locks) if (props.globals.getNode(path) == nil) found = 0;\n"
           "setprop(\"" + std::string(kGenericFound) + "\", found);\n"
           "if (found and getprop(\"/qor-ins/autopilot/listening\") != 1) {\n"
           "  setprop(\"/qor-ins/autopilot/listening\", 1);\n"
           "  setlistener(locks[0], func(lock) {\n"
           "    var mode = lock.getValue() or \"\";\n"
           "    setprop(\"" + std::string(kGenericEngagedFlag) + "\", mode != \"\");\n"
           "    setprop(\"" + std::string(kGenericHeadingFlag) + "\", mode == \"" +
           std::string(kGenericModes[0]) + "\");\n"
           "  }, 1, 0);\n"
           "}\n";
}

// Locks are compared by position with kGenericModes, so callers must read them in kGenericLocks
// order. A list of any other length, empty included, never counts as engaged.
bool GenericEngaged(std::span<const std::string> locks) {
    if (locks.size() != kGenericModes.size()) return false;
    for (std::size_t i = 0; i < locks.size(); ++i) {
        if (locks[i] != kGenericModes[i]) return false;
    }
    return true;
}

// An empty name prints as (unnamed), so the line never has a gap where the aircraft's name goes.
std::string NoAutopilotMessage(std::string_view aircraft) {
    return "FlightGear's aircraft " + std::string(aircraft.empty() ? "(unnamed)" : aircraft) +
           " has no autopilot the INS can steer: neither a KAP140 (" +
           std::string(kKap140RollMode) + ") nor FlightGear's generic autopilot (" +
           std::string(kHeadingLock) + ", " + std::string(kAltitudeLock) + ", " +
           std::string(kSpeedLock) + ")";
}

}  // namespace flightgear
