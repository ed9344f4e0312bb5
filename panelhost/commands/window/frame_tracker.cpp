// The parts of the window that changed since the frame last drawn.
#include "panelhost/commands/window/frame_tracker.h"

namespace window {

FrameChanges FrameTracker::Changes(const FrameShows& now) const {
    FrameChanges changes;
    // The first frame (no `drawn_`), a new size, or the key list appearing or going forces a
    // redraw of every part. Nothing else is compared in that case.
    if (!drawn_ || drawn_->width != now.width || drawn_->height != now.height ||
        drawn_->help != now.help) {
        changes.whole = true;
        return changes;
    }
    const FrameShows& drawn = *drawn_;
    // While the key list covers the face and the map, their paint counters are not compared.
    changes.face = !now.help && drawn.face != now.face;
    changes.map = !now.help && drawn.map != now.map;
    // The message text counts only while it shows now or showed before. A text changing at opacity
    // 0 in both frames redraws nothing, while a fade from 0.5 to 0 redraws through the opacity.
    const bool message_shown = now.message_opacity > 0 || drawn.message_opacity > 0;
    changes.strip = drawn.status != now.status || drawn.message_opacity != now.message_opacity ||
                    (message_shown && drawn.message != now.message);
    return changes;
}

}  // namespace window
