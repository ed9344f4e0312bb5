// The flight session: flight steps on the clock's time, and what is kept of each.
#include "panelhost/flight/flight_session.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "host/host_units.h"
#include "host/unit_files.h"
#include "panelhost/flight/route.h"

namespace fs = std::filesystem;

namespace flight {

// At least 2 samples are kept. The first sample interval, TICKS_PER_SECOND cycles, is one
// simulated second.
FlightSession::FlightSession(UnitPanel& unit, AircraftSource& aircraft, FlightClock& clock,
                             fs::path work_dir, std::size_t most_track_samples)
    : step_(unit, aircraft), aircraft_(aircraft), clock_(clock),
      waypoint_file_(std::move(work_dir) / WAYPOINT_FILE_NAME),
      most_track_samples_(std::max<std::size_t>(most_track_samples, 2)),
      track_every_cycles_(TICKS_PER_SECOND) {}

StepReport FlightSession::Cycle() {
    const StepReport report = step_.Cycle();
    Keep(report);
    return report;
}

int FlightSession::Advance(double wall_seconds, double most_cycles_owed,
                           const std::function<bool(const StepReport&)>& each) {
    // A simulator's time is taken even while paused, so that none piles up meanwhile.
    const double elapsed = clock_.Elapsed(wall_seconds, rate_);
    // Returning here comes after the clock's time is taken but before the waypoint file is looked
    // at.
    if (paused_) return 0;
    // The waypoint file is looked at once per Advance, before its cycles run.
    Waypoints();
    return step_.Advance(elapsed, most_cycles_owed, [&](const StepReport& report) {
        Keep(report);
        return each(report);
    });
}

std::optional<double> FlightSession::WallSecondsToNextCycle() const {
    if (paused_) return std::nullopt;
    return clock_.WallSecondsToNextCycle(step_.cycles_owed(), rate_);
}

void FlightSession::Keep(const StepReport& report) {
    if (report.to_changed) to_changes_.push_back({report.cycle, report.to_wpt});
    // This count starts at 1, so the first cycle reads the file. InputGiven raises it to 2.
    if (cycles_to_look_ > 0) {
        --cycles_to_look_;
        Waypoints();
    }
    steer_point_.Follow(report.to_wpt, waypoints_);
    // Cycle numbers start at 1, so with an interval N the samples fall on cycles 1, N+1, 2N+1 and
    // so on.
    if ((report.cycle - 1) % track_every_cycles_ == 0) {
        track_.push_back({report.time_s, report.fed.position, report.fed.heading_true_deg,
                          report.fed.ground_speed_kt, report.to_wpt});
        // Keeping the even indices leaves samples 2N apart, which matches the doubled interval.
        // For example, with at most 3 samples, four samples at offsets 0, N, 2N and 3N become 0
        // and 2N, and the next sample is taken at 4N.
        if (track_.size() > most_track_samples_) {
            std::vector<TrackSample> thinned;
            for (std::size_t i = 0; i < track_.size(); i += 2) thinned.push_back(track_[i]);
            track_ = std::move(thinned);
            track_every_cycles_ *= 2;
        }
    }
    last_ = report;
}

void FlightSession::EndTrack() {
    // Nothing is added before any cycle, or when the last sample already has that cycle's time.
    if (!last_ || (!track_.empty() && track_.back().time_s == last_->time_s)) return;
    track_.push_back({last_->time_s, last_->fed.position, last_->fed.heading_true_deg,
                      last_->fed.ground_speed_kt, last_->to_wpt});
}

std::optional<geo::GeoPoint> FlightSession::hold_steer_point() const {
    if (!hold_steers()) return std::nullopt;
    return steer_point_.position();
}

void FlightSession::SetRate(int rate) {
    // A rate that is not in kRates, or is above the clock's limit, is dropped without the clock
    // hearing of it.
    if (rate > clock_.most_rate() ||
        std::find(std::begin(kRates), std::end(kRates), rate) == std::end(kRates)) {
        return;
    }
    rate_ = rate;
    clock_.RateChanged(rate_);
}

void FlightSession::TogglePause() {
    paused_ = !paused_;
    clock_.PauseChanged(paused_);
}

const std::vector<plan::Waypoint>& FlightSession::Waypoints() {
    std::error_code error;
    // The error_code overload does not throw. A missing file leaves `seen` empty.
    const fs::file_time_type time = fs::last_write_time(waypoint_file_, error);
    std::optional<fs::file_time_type> seen;
    if (!error) seen = time;
    // The file is read again when its time differs from the last one seen, including when it
    // appears or goes. While the file is absent from the start, nothing is read and the list stays
    // empty.
    if (seen != waypoints_time_) {
        waypoints_ = ReadWaypointFile(waypoint_file_);
        waypoints_time_ = seen;
    }
    return waypoints_;
}

}  // namespace flight
