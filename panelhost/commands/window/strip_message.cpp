// The strip's message and its fading.
#include "panelhost/commands/window/strip_message.h"

#include <algorithm>

namespace window {

void StripMessage::Say(std::string text, double now_s) {
    text_ = std::move(text);
    said_at_s_ = now_s;
}

double StripMessage::Opacity(double now_s) const {
    if (text_.empty()) return 0;
    const double age = now_s - said_at_s_;
    // 4.5 s after Say: 1 - 0.5/1 = 0.5. Up to 4 s the value clamps to 1, and from 5 s it clamps to
    // 0.
    return std::clamp(1 - (age - kShownSeconds) / kFadeSeconds, 0.0, 1.0);
}

std::optional<double> StripMessage::SecondsToChange(double now_s) const {
    if (Opacity(now_s) == 0) return std::nullopt;
    // During the fade its start is already past, so this returns 0.
    return std::max(0.0, said_at_s_ + kShownSeconds - now_s);
}

}  // namespace window
