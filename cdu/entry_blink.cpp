// The entry echo's blink, timed on the host's tick counter.
#include "cdu/entry_blink.h"

#include "host/host_units.h"
#include "state/conversions.h"

namespace {

constexpr double BLINK_PERIOD = TICKS_PER_SECOND;
constexpr double BLINK_HALF = BLINK_PERIOD / 2;

void StartPeriod(InsState& s, double tick) {
    s.blink_on = 0;
    s.blink_deadline = TruncToI32(tick + BLINK_PERIOD);
}

}  // namespace

void TimeEntryBlink(InsState& s, double tick) {
    if (s.set_mode != 1) {
        s.blink_on = 0;
        s.blink_armed = 0;
        return;
    }
    if (s.blink_armed == 0) {
        s.blink_deadline = TruncToI32(tick + BLINK_PERIOD);
        s.blink_armed = 1;
    }
    const double deadline = s.blink_deadline;
    if (deadline - BLINK_HALF == tick) s.blink_on = 1;
    if (deadline == tick)
        StartPeriod(s, tick);
    else if (tick > deadline || tick < deadline - BLINK_PERIOD)
        StartPeriod(s, tick);   // the host skipped past the deadline or restarted its clock
}
