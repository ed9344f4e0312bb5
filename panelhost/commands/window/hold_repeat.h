// When the window calls a held button's area again (WPT INC): on the real-time clock, at the
// pace a key held at 1x steps, whatever the time acceleration. The unit lets a key act again
// once it has come up, 5 cycles after a press; at 18 cycles a simulated second that is 5/18 of
// a second at 1x, but only 5/1152 at 64x, where a hold stepped by dozens a second.
#pragma once

#include <optional>

#include "host/host_units.h"

namespace window {

class HoldRepeat {
public:
    static constexpr double kRepeatSeconds = 5.0 / TICKS_PER_SECOND;

    // The button went down at `now_s` (real seconds, one clock for every call).
    void Press(double now_s) { due_s_ = now_s + kRepeatSeconds; }
    void Release() { due_s_.reset(); }
    bool held() const { return due_s_.has_value(); }
    // Whether the area is to be called again at `now_s`; when it is, the next call falls due
    // kRepeatSeconds later.
    bool Take(double now_s);

private:
    std::optional<double> due_s_;
};

}  // namespace window
