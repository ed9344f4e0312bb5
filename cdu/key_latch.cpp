// The key latch: latching a pressed key and releasing it once its ticks have passed.
#include "cdu/key_latch.h"

#include <cstdint>

#include "binding/host_calls.h"
#include "state/conversions.h"

namespace {

constexpr std::int32_t LATCH_TICKS = 5;
constexpr std::int32_t NO_RELEASE = -1;

// The tick count wraps like the host's 32-bit counter instead of overflowing.
std::int32_t TickPlus(std::int32_t tick, std::int32_t ticks) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(tick) +
                                     static_cast<std::uint32_t>(ticks));
}

bool MissedRelease(std::int32_t tick, std::int32_t release) {
    const std::int64_t press = static_cast<std::int64_t>(release) - LATCH_TICKS;
    return tick > release || tick < press;
}

}  // namespace

void LatchKey(InsState& s, KeyIndex key) {
    s.key_latch[key] = 1;
    LookupVar(&s.mv_tick);
    s.tick = TruncToI32(s.mv_tick.value);
    s.key_release[key] = TickPlus(s.tick, LATCH_TICKS);
}

void ReleaseKeyLatch(InsState& s, KeyIndex key, bool clock_went_back) {
    const std::int32_t tick = s.tick;
    const std::int32_t release = s.key_release[key];
    const bool missed = s.key_latch[key] != 0 && release != NO_RELEASE &&
                        (clock_went_back || MissedRelease(tick, release));
    if (tick == release || missed) {
        s.key_latch[key] = 0;
        s.key_release[key] = NO_RELEASE;
    }
}
