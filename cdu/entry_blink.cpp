#include "cdu/entry_blink.h"

#include "state/conversions.h"
#include "state/ins_state.h"

namespace {

constexpr double BLINK_PERIOD = 18.0;
constexpr double BLINK_HALF = 9.0;

void StartPeriod(double tick) {
    ins_state.blink_on = 0;
    ins_state.blink_deadline = TruncToI32(tick + BLINK_PERIOD);
}

}  // namespace

void TimeEntryBlink(double tick) {
    InsState& s = ins_state;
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
        StartPeriod(tick);
    else if (tick > deadline || tick < deadline - BLINK_PERIOD)
        StartPeriod(tick);   // the host skipped past the deadline or restarted its clock
}
