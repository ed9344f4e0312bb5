// The message line of the status strip: a message shows for a few seconds of real time, then
// fades out, so that what the strip says is always news.
#pragma once

#include <optional>
#include <string>

namespace window {

class StripMessage {
public:
    static constexpr double kShownSeconds = 4;
    static constexpr double kFadeSeconds = 1;

    // `now_s` is the real time in seconds, on one clock for every call.
    void Say(std::string text, double now_s);
    const std::string& text() const { return text_; }
    // How strongly the message shows: 1 for kShownSeconds after it was said, then falling
    // evenly to 0 over kFadeSeconds; 0 with no message.
    double Opacity(double now_s) const;
    // The real time until the message looks different: the start of the fade, 0 while it
    // fades, nothing once it has gone.
    std::optional<double> SecondsToChange(double now_s) const;

private:
    std::string text_;
    double said_at_s_ = 0;
};

}  // namespace window
