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
#include "panelhost/plan/work_copy.h"
#include "panelhost/modulehost/mouse_areas.h"

namespace fs = std::filesystem;

namespace window {
namespace {

// The track keeps a sample a simulated second; past the limit it keeps every other one.
constexpr std::size_t kMostTrackSamples = 20000;
// A frame that comes late runs at most a quarter of a second's worth of cycles at 64x; the
// rest is dropped rather than piled onto the next frame.
constexpr double kMostCyclesOwed = 64 * TICKS_PER_SECOND / 4.0;

}  // namespace

UnitSession::UnitSession(PanelHost& host, const flight::Aircraft& aircraft,
                         const fs::path& work_dir, SessionRecorder* recorder)
    : host_(host), unit_(host, nullptr, recorder), own_aircraft_(aircraft),
      flight_(unit_, *own_aircraft_, wall_clock_, work_dir, kMostTrackSamples),
      work_dir_(work_dir) {
    Start();
}

UnitSession::UnitSession(PanelHost& host, flight::AircraftSource& aircraft,
                         flight::FlightClock& time, const fs::path& work_dir,
                         SessionRecorder* recorder)
    : host_(host), unit_(host, nullptr, recorder),
      flight_(unit_, aircraft, time, work_dir, kMostTrackSamples), work_dir_(work_dir) {
    Start();
}

// An aircraft that feeds the autopilot's inputs itself overrides these at its first feed.
void UnitSession::Start() {
    SetVariable(TOKEN_AP_MASTER, 1);
    SetVariable(TOKEN_AP_HEADING, 1);
    Cycle();
}

void UnitSession::Cycle() {
    flight_.Cycle();
    AfterCycle();
}

bool UnitSession::AfterCycle() {
    if (held_at_ && hold_.Take(wall_s_)) {
        unit_.RepeatAt(*held_at_);
        flight_.InputGiven();
    }
    return true;
}

const MouseArea* UnitSession::ClickAt(PixelPoint point) {
    if (paused()) {
        const std::optional<std::string_view> control = ControlAt(point);
        ShowPressed(control.value_or(""));
        return host_.AreaAt(point);
    }
    Release();
    const MouseArea* area = unit_.ClickAt(point);
    flight_.InputGiven();
    if (area != nullptr && (area->mouse_flags & MOUSE_REPEAT) != 0) {
        held_at_ = point;
        hold_.Press(wall_s_);
    }
    return area;
}

const MouseArea* UnitSession::ClickControl(std::string_view control) {
    const std::optional<PixelPoint> centre = ControlCentre(control);
    if (!centre) return nullptr;
    if (paused()) {
        ShowPressed(control);
        return host_.AreaAt(*centre);
    }
    return ClickAt(*centre);
}

void UnitSession::ShowPressed(std::string_view control) {
    shown_pressed_.reset();
    for (const FaceMouseArea& area : FACE_MOUSE_AREAS) {
        if (control == area.control && area.pressed_image != nullptr) {
            shown_pressed_ = area.pressed_image;
        }
    }
}

void UnitSession::Release() {
    held_at_.reset();
    hold_.Release();
    shown_pressed_.reset();
}

int UnitSession::autopilot_heading(const flight::AircraftState& aircraft) const {
    double heading = 0;
    if (hold_steers() && heading_bug()) {
        heading = *heading_bug();
    } else {
        heading = aircraft.heading_true_deg - aircraft.magvar_deg;
    }
    const long whole = std::lround(heading) % 360;
    return static_cast<int>(whole <= 0 ? whole + 360 : whole);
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
    flight_.InputGiven();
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
    return flight_.Advance(wall_seconds, kMostCyclesOwed,
                           [this](const flight::StepReport&) { return AfterCycle(); });
}

void UnitSession::Faster() {
    const auto* const end = std::end(flight::kRates);
    const auto* const at = std::find(std::begin(flight::kRates), end, rate());
    if (at != end && std::next(at) != end) SetRate(*std::next(at));
}

void UnitSession::Slower() {
    const auto* const end = std::end(flight::kRates);
    const auto* const at = std::find(std::begin(flight::kRates), end, rate());
    if (at != std::begin(flight::kRates) && at != end) SetRate(*std::prev(at));
}

}  // namespace window
