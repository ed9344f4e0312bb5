// The two kinds of XML plan, each read from its parsed document into a route.
#pragma once

#include "panelhost/plan/plan_route.h"
#include "panelhost/plan/xml_document.h"

namespace plan {

// <SimBase.Document>: one <FlightPlan.FlightPlan> with <Title>, <DepartureID>,
// <DestinationID> and <ATCWaypoint id="..."> elements, each with <ATCWaypointType> and
// <WorldPosition>. Other elements and attributes, as newer plans add them, are passed over.
PlanRoute ReadSimulatorPlan(const XmlDocument& document);

// <LittleNavmap>: <Flightplan>, <Waypoints>, <Waypoint> elements with <Ident>, <Type> and
// <Pos Lon="..." Lat="..." Alt="..."/> in decimal degrees and feet.
PlanRoute ReadPlannerPlan(const XmlDocument& document);

}  // namespace plan
