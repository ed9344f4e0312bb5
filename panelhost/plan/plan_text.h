// The text flight plan the unit imports, written for a route read from another kind of plan.
#pragma once

#include <string>

#include "panelhost/plan/plan_route.h"

namespace plan {

// The plan as text: four header lines ("[flightplan]", title=, departureID=, destinationID=;
// an even count, as the simulator's own gauges want it), then one line a waypoint in route
// order, numbered from 0, with nothing between them:
//   waypoint.0=KSEA, A, N47* 26.9833', W122* 18.5500', +000433.00,
// Minutes are written with four decimals, 0.0001' (0.19 m): finer than the unit keeps a position
// (a 32-bit float of radians, 0.4 to 1.5 m apart), so the text loses nothing the unit could hold.
// Every line is shorter than the unit's 99-character reads: names are cut (a title to 60
// bytes, an identifier to 12) and stripped of what the text format gives a meaning (control
// characters; in identifiers also blanks, commas, '*', '=' and quotes). `title` is used when the
// route has none.
std::string PlanText(const PlanRoute& route, const std::string& title);

// One coordinate as the text writes it: "N47* 26.9833'" for 47.44972 with 'N' and 'S'. The
// minutes are rounded to four decimals, carrying into the degrees ("N48* 00.0000'").
std::string AngleText(double degrees, char positive, char negative);

inline constexpr int kMinuteDecimals = 4;

}  // namespace plan
