// What a person watching a flight sees: a progress line (rewritten in place on a terminal,
// plain lines otherwise), a row at each waypoint passage, and the closing summary.
#pragma once

#include <chrono>
#include <ostream>
#include <string>

#include "panelhost/flight/flight_stats.h"

namespace fly {

// Simulated or wall-clock seconds as H:MM:SS.
std::string ClockText(double seconds);

struct ProgressSample {
    double time_s;
    int to_wpt;
    std::string distance;      // the displays' texts at DIS GS and HDG TIME
    std::string ground_speed;
    std::string heading;
    std::string time_to_go;
};

class ProgressPrinter {
public:
    ProgressPrinter(std::ostream& out, bool terminal, bool realtime)
        : out_(out), terminal_(terminal), realtime_(realtime) {}

    // Seconds of simulated time between two progress updates.
    double interval_s() const { return !terminal_ ? 300 : realtime_ ? 1 : 10; }
    void Progress(const ProgressSample& sample);
    void PassageRow(const flight::Passage& passage, int waypoints);
    void Line(const std::string& text);   // a line of its own, after any progress line

private:
    void EndProgressLine();

    std::ostream& out_;
    bool terminal_;
    bool realtime_;
    bool progress_shown_ = false;
    std::chrono::steady_clock::time_point last_shown_{};
};

}  // namespace fly
