// The simulator's XML flight plan read into a route.
#include "panelhost/plan/world_position.h"
#include "panelhost/plan/xml_plan_readers.h"

namespace plan {

// Title, departure and destination come from children of the one FlightPlan.FlightPlan. Waypoints
// come from its direct ATCWaypoint children, in document order.
PlanRoute ReadSimulatorPlan(const XmlDocument& document) {
    const pugi::xml_node root = document.root();
    const pugi::xml_node flight_plan = root.child("FlightPlan.FlightPlan");
    if (!flight_plan) document.Refuse(root, "no <FlightPlan.FlightPlan> in <SimBase.Document>");
    // A second plan is refused rather than ignored, so a file holding two plans is never half
    // read.
    if (const pugi::xml_node second = flight_plan.next_sibling("FlightPlan.FlightPlan")) {
        document.Refuse(second, "a second <FlightPlan.FlightPlan>; a file holds one plan");
    }
    PlanRoute route;
    route.format = PlanFormat::kSimulatorXml;
    route.title = TrimmedText(flight_plan.child("Title"));
    route.departure = TrimmedText(flight_plan.child("DepartureID"));
    route.destination = TrimmedText(flight_plan.child("DestinationID"));
    for (const pugi::xml_node waypoint : flight_plan.children("ATCWaypoint")) {
        RoutePoint point;
        // The id attribute is taken untrimmed; the text writer strips blanks from idents. A
        // missing id gives an empty ident, which is later written as WP and its position.
        point.ident = waypoint.attribute("id").value();
        point.type = TrimmedText(waypoint.child("ATCWaypointType"));
        point.line = document.LineOf(waypoint);
        const pugi::xml_node position = waypoint.child("WorldPosition");
        if (!position) {
            document.Refuse(waypoint, "waypoint " + Quoted(point.ident) + " has no <WorldPosition>");
        }
        // The position is trimmed before it is read, and a fault quotes this trimmed text.
        const std::string_view text = TrimmedText(position);
        const PositionReading reading = ReadWorldPosition(text);
        if (!reading.fault.empty()) {
            document.Refuse(position, "waypoint " + Quoted(point.ident) + ": <WorldPosition> " +
                                          Quoted(text) + ": " + reading.fault);
        }
        // When the position text ends after the longitude, the altitude is whatever
        // ReadWorldPosition left in the reading.
        point.position = reading.position;
        point.altitude_ft = reading.altitude_ft;
        route.points.push_back(std::move(point));
    }
    return route;
}

}  // namespace plan
