// The planner's XML flight plan read into a route.
#include <cmath>
#include <optional>
#include <string>

#include "panelhost/plan/plan_numbers.h"
#include "panelhost/plan/xml_plan_readers.h"

namespace plan {
namespace {

// One attribute of <Pos>, a number within [-limit, limit]; refused naming it otherwise.
double PositionValue(const XmlDocument& document, pugi::xml_node pos, const RoutePoint& point,
                     const char* name, double limit) {
    // The checks run in order: present, a number, then within ±limit. Each message names the
    // waypoint's ident and the attribute as the file gives it. The limit itself is accepted, so
    // Lat="-90" passes and Lat="90.5" does not.
    const pugi::xml_attribute attribute = pos.attribute(name);
    const std::string where = "waypoint " + Quoted(point.ident) + ": <Pos> ";
    if (!attribute) document.Refuse(pos, where + "has no " + name);
    const std::string given = where + name + "=" + Quoted(attribute.value());
    const std::optional<double> value = DecimalNumber(attribute.value());
    if (!value) document.Refuse(pos, given + ": not a number");
    if (std::fabs(*value) > limit) {
        // The limit is printed as a whole number, for example 999999 for Alt.
        document.Refuse(pos, given + ": beyond " + std::to_string(static_cast<int>(limit)));
    }
    return *value;
}

}  // namespace

// Points come from the Waypoint children of Flightplan/Waypoints, in document order. Title,
// departure and destination are never set here, so they stay empty, and the text writer falls back
// to the caller's title and to the first and last idents.
PlanRoute ReadPlannerPlan(const XmlDocument& document) {
    const pugi::xml_node root = document.root();
    const pugi::xml_node flight_plan = root.child("Flightplan");
    if (!flight_plan) document.Refuse(root, "no <Flightplan> in <LittleNavmap>");
    PlanRoute route;
    route.format = PlanFormat::kPlannerXml;
    for (const pugi::xml_node waypoint : flight_plan.child("Waypoints").children("Waypoint")) {
        RoutePoint point;
        point.ident = TrimmedText(waypoint.child("Ident"));
        point.type = TrimmedText(waypoint.child("Type"));
        point.line = document.LineOf(waypoint);
        const pugi::xml_node pos = waypoint.child("Pos");
        if (!pos) document.Refuse(waypoint, "waypoint " + Quoted(point.ident) + " has no <Pos>");
        point.position.lat_deg = PositionValue(document, pos, point, "Lat", 90);
        point.position.lon_deg = PositionValue(document, pos, point, "Lon", 180);
        // Alt is optional: it is checked only when present, and otherwise the altitude keeps its
        // 0.
        if (pos.attribute("Alt")) {
            point.altitude_ft = PositionValue(document, pos, point, "Alt", 999999);
        }
        route.points.push_back(std::move(point));
    }
    return route;
}

}  // namespace plan
