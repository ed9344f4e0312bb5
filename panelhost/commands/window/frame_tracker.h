// Which parts of the window a frame has to draw again: what each part shows, in values cheap to
// compare, against what the frame last drawn showed. A frame that shows nothing new is not
// drawn at all.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace window {

// What the window shows. The face and the map are pictures kept between frames; each counts
// the times it was painted again.
struct FrameShows {
    int width = 0;
    int height = 0;
    std::uint64_t face = 0;
    std::uint64_t map = 0;
    std::string status;
    std::string message;
    double message_opacity = 0;
    bool help = false;
};

struct FrameChanges {
    bool whole = false;   // every part
    bool face = false;
    bool map = false;
    bool strip = false;
    bool any() const { return whole || face || map || strip; }
};

class FrameTracker {
public:
    // The parts of a frame that shows `now` which differ from the frame last drawn: every part
    // for the first frame, at a new size, and when the key list comes or goes; not the face
    // nor the map while the key list covers them. The strip's message counts only while it
    // shows.
    FrameChanges Changes(const FrameShows& now) const;
    // The frame that shows `shown` was drawn.
    void Drawn(const FrameShows& shown) { drawn_ = shown; }
    // The next frame draws every part.
    void Forget() { drawn_.reset(); }

private:
    std::optional<FrameShows> drawn_;
};

}  // namespace window
