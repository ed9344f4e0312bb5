// Where a flight of a plan starts, measured on the ellipsoid.
#include "panelhost/geo/geodesic.h"
#include "panelhost/plan/flight_plan.h"

namespace plan {

PlanStart StartOf(const FlightPlan& plan, double before_nm) {
    const geo::GeoPoint first = plan.waypoints[0];
    PlanStart start{first, geo::CourseDeg(first, plan.waypoints[1])};
    if (before_nm > 0) {
        // before_nm knots for an hour: before_nm along the geodesic.
        start.position = geo::PositionAfter(first, start.course_true_deg + 180, before_nm, 3600);
        start.course_true_deg = geo::CourseDeg(start.position, first);
    }
    return start;
}

}  // namespace plan
