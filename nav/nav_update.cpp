// The computation gauge's callback: the one entry point that binds the navigation steps to the
// unit's state record.
#include "nav/nav_update.h"

#include "nav/leg_solution.h"
#include "nav/present_position.h"
#include "nav/steering.h"
#include "nav/waypoint_fetch.h"
#include "state/ins_state.h"

void HOSTCALL InsUpdateCallback(GaugeHeader* /*gauge*/, std::int32_t service_id,
                                std::uintptr_t /*extra*/) {
    if (service_id != SERVICE_PRE_UPDATE) return;
    InsState& s = ins_state;
    DecodePresentPosition(s);
    if (s.wpt_reload == 1) FetchToWaypoint(s);
    s.wpt_reload = 0;   // every request is served once; sequencing below may raise it
    SolveLeg(s);
    Steer(s);
}
