// The window's unit session: flight steps at the rate the clock owes them, the TO waypoint's
// changes, where HOLD steers, the track, and plans imported.
#include "panelhost/commands/window/unit_session.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>

#include "host/host_units.h"
#include "host/panel_interface.h"
#include "host/unit_files.h"
#include "panel/face_table.h"
#include "panelhost/commands/window/window_options.h"
#include "panelhost/flight/route.h"
#include "panelhost/plan/work_copy.h"
#include "panelhost/modulehost/mouse_areas.h"

namespace fs = std::filesystem;

namespace window {
namespace {

// A track point every two simulated seconds; past the limit every other point is dropped.
constexpr long kTrackEveryCycles = 2 * TICKS_PER_SECOND;
constexpr std::size_t kMostTrackPoints = 20000;
// A frame that comes late runs at most a quarter of a second's worth of cycles at 64x; the
// rest is dropped rather than piled onto the next frame.
constexpr double kMostCyclesOwed = 64 * TICKS_PER_SECOND / 4.0;

}  // namespace

UnitSession::UnitSession(PanelHost& host, const flight::Aircraft& aircraft,
                         const fs::path& work_dir, SessionRecorder* recorder)
    : host_(host), unit_(host, nullptr, recorder), own_aircraft_(aircraft),
      aircraft_(*own_aircraft_), time_(wall_clock_), work_dir_(work_dir) {
    Start();
}

UnitSession::UnitSession(PanelHost& host, flight::AircraftSource& aircraft, SessionTime& time,
                         const fs::path& work_dir, SessionRecorder* recorder)
    : host_(host), unit_(host, nullptr, recorder), aircraft_(aircraft), time_(time),
      work_dir_(work_dir) {
    Start();
}

// An aircraft that feeds the autopilot's inputs itself overrides these at its first feed.
void UnitSession::Start() {
    SetVariable(TOKEN_AP_MASTER, 1);
    SetVariable(TOKEN_AP_HEADING, 1);
    Cycle();
}

void UnitSession::Cycle() { Keep(step_.Cycle()); }

void UnitSession::Keep(const flight::StepReport& report) {
    if (hold_.Take(wall_s_)) {
        unit_.RepeatHeld();
        InputGiven();
    }
    if (report.to_changed) to_changes_.push_back({report.cycle, report.to_wpt});
    // The unit writes its waypoint file only in answer to an input (an import, a keyed
    // waypoint), within the cycle after it; other changes are seen once an advance.
    if (cycles_to_look_ > 0) {
        --cycles_to_look_;
        Waypoints();
    }
    steer_point_.Follow(report.to_wpt, waypoints_);
    if (report.cycle % kTrackEveryCycles == 1) {
        track_.push_back(aircraft_.State().position);
        if (track_.size() > kMostTrackPoints) {
            std::vector<geo::GeoPoint> thinned;
            for (std::size_t i = 0; i < track_.size(); i += 2) thinned.push_back(track_[i]);
            track_ = std::move(thinned);
        }
    }
}

std::optional<geo::GeoPoint> UnitSession::hold_steer_point() const {
    if (!hold_steers()) return std::nullopt;
    return steer_point_.position();
}

const MouseArea* UnitSession::ClickAt(PixelPoint point) {
    if (paused_) {
        shown_pressed_.reset();
        if (const std::optional<std::string_view> control = ControlAt(point)) {
            for (const FaceMouseArea& area : FACE_MOUSE_AREAS) {
                if (*control == area.control && area.pressed_image != nullptr) {
                    shown_pressed_ = area.pressed_image;
                }
            }
        }
        return host_.AreaAt(point);
    }
    const MouseArea* area = unit_.ClickAt(point);
    InputGiven();
    if (area != nullptr && (area->mouse_flags & MOUSE_REPEAT) != 0) {
        hold_.Press(wall_s_);
    } else {
        hold_.Release();
    }
    return area;
}

void UnitSession::Release() {
    unit_.Release();
    hold_.Release();
    shown_pressed_.reset();
}

int UnitSession::autopilot_heading() const {
    double heading = 0;
    if (hold_steers() && heading_bug()) {
        heading = *heading_bug();
    } else {
        const flight::AircraftState state = aircraft_.State();
        heading = state.heading_true_deg - state.magvar_deg;
    }
    const long whole = std::lround(heading) % 360;
    return static_cast<int>(whole <= 0 ? whole + 360 : whole);
}

const MouseArea* UnitSession::ClickControl(std::string_view control) {
    const std::optional<PixelPoint> centre = ControlCentre(control);
    return centre ? ClickAt(*centre) : nullptr;
}

std::string PlanImportedText(const plan::FlightPlan& flight_plan) {
    std::string text = flight_plan.path.filename().string() + ": " +
                       std::to_string(flight_plan.waypoints.size()) +
                       " waypoints, imported as " + PLAN_FILE_NAME;
    if (!flight_plan.skipped_lines.empty()) {
        text += "; " + plan::SkippedLinesText(flight_plan.skipped_lines) + " (no coordinates)";
    }
    return text;
}

void UnitSession::OpenPlan(const plan::FlightPlan& flight_plan) {
    plan::CopyToWorkDirectory(flight_plan, work_dir_);
    // Recorded once the copy has taken, so a refused copy leaves no import in the recording.
    unit_.ImportPlan(flight_plan.bytes);
    InputGiven();
}

bool UnitSession::HasPlanFile() const {
    const auto lower = [](std::string name) {
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return name;
    };
    const std::string wanted = lower(PLAN_FILE_NAME);
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(work_dir_, error)) {
        if (lower(entry.path().filename().string()) == wanted && !entry.is_directory(error)) {
            return true;
        }
    }
    return false;
}

int UnitSession::Advance(double wall_seconds) {
    wall_s_ += wall_seconds;
    // A simulator's time is taken even while paused here, so that none piles up meanwhile.
    const double elapsed = time_.Elapsed(wall_seconds, rate_);
    if (paused_) return 0;
    Waypoints();
    return step_.Advance(elapsed, kMostCyclesOwed,
                         [this](const flight::StepReport& report) { Keep(report); });
}

std::optional<double> UnitSession::WallSecondsToNextCycle() const {
    if (paused_) return std::nullopt;
    return time_.WallSecondsToNextCycle(step_.cycles_owed(), rate_);
}

void UnitSession::SetRate(int rate) {
    if (rate > time_.most_rate() ||
        std::find(std::begin(kRates), std::end(kRates), rate) == std::end(kRates)) {
        return;
    }
    rate_ = rate;
    time_.RateChanged(rate_);
}

void UnitSession::Faster() {
    const auto at = std::find(std::begin(kRates), std::end(kRates), rate_);
    if (at != std::end(kRates) && std::next(at) != std::end(kRates)) SetRate(*std::next(at));
}

void UnitSession::Slower() {
    const auto at = std::find(std::begin(kRates), std::end(kRates), rate_);
    if (at != std::begin(kRates) && at != std::end(kRates)) SetRate(*std::prev(at));
}

void UnitSession::TogglePause() {
    paused_ = !paused_;
    time_.PauseChanged(paused_);
}

const std::vector<plan::Waypoint>& UnitSession::Waypoints() {
    const fs::path file = work_dir_ / WAYPOINT_FILE_NAME;
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(file, error);
    std::optional<fs::file_time_type> seen;
    if (!error) seen = time;
    if (seen != waypoints_time_) {
        waypoints_ = flight::ReadWaypointFile(file);
        waypoints_time_ = seen;
    }
    return waypoints_;
}

}  // namespace window
