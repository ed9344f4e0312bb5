// The current leg from the present position to the TO waypoint: distance, ground speed, time to
// go, course with magnetic variation, true airspeed and the wind-corrected heading to steer.
#pragma once

#include "state/ins_state.h"

// Reads ground speed, variation, wind, Mach and temperature from the host, in that order. The
// waypoint's latitude terms are those its fetch left in wpt_sin_lat and wpt_cos_lat.
void SolveLeg(InsState& s);
