// Where a flight of a plan starts, measured on the ellipsoid.
#include "panelhost/geo/geodesic.h"
#include "panelhost/plan/flight_plan.h"

namespace plan {

PlanStart StartOf(const FlightPlan& plan) {
    return {plan.waypoints[0], geo::CourseDeg(plan.waypoints[0], plan.waypoints[1])};
}

}  // namespace plan
