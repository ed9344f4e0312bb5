// A flight plan listed as the unit will import it: its waypoints numbered as the unit numbers
// them, the legs' great-circle distances, and the waypoint lines it skips.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "panelhost/plan/flight_plan.h"

namespace plan_command {

// The waypoints' names in the order the unit imports them: the text between "=" and the first
// comma of each waypoint line of the plan's text whose coordinates read.
std::vector<std::string> WaypointNames(const plan::FlightPlan& plan);

// Writes the listing: a heading line (title, kind, file, count), a row a waypoint (number from
// 01, name, latitude and longitude as the text plan writes them, the line of the plan file, the
// leg's distance in NM), the skipped lines with their text, and the total distance.
void WritePlanListing(const plan::FlightPlan& plan, std::ostream& out);

}  // namespace plan_command
