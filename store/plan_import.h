// Import of the host's flight plan "PLAN.PLN" into the waypoint file.
#pragma once

#include <cstdint>

#include "host/panel_interface.h"
#include "state/ins_state.h"

// Mouse operation of the lower-left screw: asks for an import when the plan file exists.
std::int32_t HOSTCALL OnLoadPlan(PixelPoint* relative_point, std::uint32_t mouse_flags);

// Replaces the waypoint list with the plan's waypoints. Run by the display gauge's update.
void ImportFlightPlan(InsState& s);
