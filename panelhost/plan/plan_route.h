// A route read from an XML flight plan, before it becomes the text the unit imports: each
// waypoint with its name, kind, position and the line of the file it stands on.
#pragma once

#include <string>
#include <vector>

#include "panelhost/geo/geo_point.h"

namespace plan {

// The kinds of plan file the host reads, told apart by their content.
enum class PlanFormat {
    kText,           // the unit's own: "waypoint.N=NAME, K, N47* 26.98', W122* 18.50', ..."
    kSimulatorXml,   // <SimBase.Document> with <FlightPlan.FlightPlan> and <ATCWaypoint>s
    kPlannerXml,     // <LittleNavmap> with <Waypoint>s of <Ident>, <Type> and <Pos>
};

// "text plan", "simulator XML plan", "planner XML plan": for messages and listings.
const char* FormatName(PlanFormat format);

struct RoutePoint {
    std::string ident;        // as the file names it; cleaned when written as text
    std::string type;         // as the file names it ("Airport", "VOR", "WAYPOINT", ...)
    geo::GeoPoint position;   // degrees, latitude in [-90, 90], longitude in [-180, 180]
    double altitude_ft = 0;   // (-1e6, 1e6); 0 where the file gives none
    int line = 0;             // line of the file where its element starts, from 1
};

struct PlanRoute {
    PlanFormat format = PlanFormat::kSimulatorXml;
    std::string title;         // empty when the file has none
    std::string departure;     // departure identifier, empty when the file has none
    std::string destination;   // destination identifier, empty when the file has none
    std::vector<RoutePoint> points;   // in plan order
    int end_line = 1;          // the file's last line, for messages about the whole plan
};

}  // namespace plan
