// The held button's repeat clock.
#include "panelhost/commands/window/hold_repeat.h"

namespace window {

bool HoldRepeat::Take(double now_s) {
    if (!due_s_ || now_s < *due_s_) return false;
    due_s_ = now_s + kRepeatSeconds;
    return true;
}

}  // namespace window
