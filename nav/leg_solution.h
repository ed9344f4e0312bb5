// The current leg from the present position to the TO waypoint: distance, ground speed, time to
// go, course with magnetic variation, true airspeed and the wind-corrected heading to steer.
#pragma once

// Reads ground speed, variation, wind, Mach and temperature from the host, in that order.
void SolveLeg();
