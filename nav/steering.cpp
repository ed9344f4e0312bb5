// Steering step: the heading bug, arrival sequencing, HOLD release and the autopilot inputs.
#include "nav/steering.h"

#include <cstdint>

#include "binding/host_calls.h"
#include "nav/nav_math.h"
#include "state/conversions.h"
#include "state/waypoint_table.h"

void Steer(InsState& s) {
    if (s.hold_engaged == 1) {
        TriggerKeyEvent(EVENT_HEADING_BUG_SET, HeadingBugValue(s.hdg_deg));
        const bool arrived = Arrived(s.dist_nm);
        // Waypoint numbers stop at the table's last entry, whatever the file holds beyond it.
        const std::int32_t last_number =
            s.last_wpt_number < WAYPOINT_COUNT_MAX ? s.last_wpt_number : WAYPOINT_COUNT_MAX;
        if (s.auto_mode == 1 && arrived && s.to_wpt < last_number) {
            s.to_wpt = static_cast<std::uint8_t>(s.to_wpt + 1);
            s.wpt_reload = 1;
        }
        if (s.man_mode == 1 && arrived) s.hold_engaged = 0;
    }

    LookupVar(&s.mv_ap_master);
    s.ap_master = LowByte(s.mv_ap_master.value);
    LookupVar(&s.mv_ap_hdg);
    s.ap_hdg_mode = LowByte(s.mv_ap_hdg.value);
    if (s.ap_master == 0 || s.ap_hdg_mode == 0) s.hold_engaged = 0;

    if (s.sel_pos == 0 && s.sel_dis_gs == 0 && s.sel_hdg_time == 0) s.sel_wpt = 1;
}
