// The progress line, the waypoint rows and the clock text of a flight as it is flown.
#include "panelhost/commands/fly/progress.h"

#include <cmath>
#include <cstdio>

namespace fly {
namespace {

// Strips spaces at both ends; "  12.5 " gives "12.5", and a text of only spaces gives "".
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string ClockText(double seconds) {
    const long whole = std::lround(std::floor(seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

void ProgressPrinter::Progress(const ProgressSample& sample) {
    // In fast time a terminal line rewritten more often than this only flickers.
    const auto now = std::chrono::steady_clock::now();
    // The throttle applies only on a terminal; output that is not a terminal gets every sample as
    // its own line.
    if (terminal_ && now - last_shown_ < std::chrono::milliseconds(100)) return;
    last_shown_ = now;
    char line[160];
    std::snprintf(line, sizeof line, "%8s  TO %02d  DIS %6s NM  ETE %5s h.min  HDG %5s  GS %5s kt",
                  ClockText(sample.time_s).c_str(), sample.to_wpt,
                  Trimmed(sample.distance).c_str(), Trimmed(sample.time_to_go).c_str(),
                  Trimmed(sample.heading).c_str(), Trimmed(sample.ground_speed).c_str());
    if (terminal_) {
        // \r goes back to the line start and ESC[K erases whatever is left of a longer earlier
        // line.
        out_ << '\r' << line << "\x1b[K" << std::flush;
        progress_shown_ = true;
    } else {
        out_ << line << '\n';
    }
}

// Goes through Line, so a progress line on screen is erased before the row is printed.
void ProgressPrinter::PassageRow(const flight::Passage& passage, int waypoints) {
    char line[120];
    std::snprintf(line, sizeof line, "%8s  waypoint %02d of %02d passed, closest approach %.2f NM",
                  ClockText(passage.time_s).c_str(), passage.waypoint, waypoints,
                  passage.closest_nm);
    Line(line);
}

void ProgressPrinter::Line(const std::string& text) {
    EndProgressLine();
    out_ << text << '\n' << std::flush;
}

// Does nothing unless a terminal progress line is currently drawn, so output that is not a
// terminal gets no escape codes.
void ProgressPrinter::EndProgressLine() {
    if (!progress_shown_) return;
    out_ << "\r\x1b[K";
    progress_shown_ = false;
}

}  // namespace fly
