// The unit's power test on the copies of the two power inputs. A copy that is neither 0 nor 1
// counts neither as powered nor as off.
#pragma once

#include "state/ins_state.h"

inline bool UnitPowered(const InsState& s) {
    return s.main_power == 1 || s.batt_power == 1;
}

inline bool UnitOff(const InsState& s) {
    return s.main_power == 0 && s.batt_power == 0;
}
