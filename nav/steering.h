// Steering on the leg solution: the heading bug while HOLD is engaged, waypoint sequencing on
// arrival, HOLD release, and the selector's fall-back to WPT.
#pragma once

void Steer();
