// Steering on the leg solution: the heading bug while HOLD is engaged, waypoint sequencing on
// arrival, HOLD release, and the selector's fall-back to WPT.
#pragma once

#include "state/ins_state.h"

// Sends the heading, then reads the two autopilot inputs, in that order.
void Steer(InsState& s);
