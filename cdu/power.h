// The unit's power test on the copies of the two power inputs. A copy that is neither 0 nor 1
// counts neither as powered nor as off.
#pragma once

#include "state/ins_state.h"

inline bool UnitPowered() {
    return ins_state.main_power == 1 || ins_state.batt_power == 1;
}

inline bool UnitOff() {
    return ins_state.main_power == 0 && ins_state.batt_power == 0;
}
