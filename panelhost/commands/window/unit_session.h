// The unit live in the window: the stand-in host, the aircraft it steers, and the flight session
// whose clock owes it cycles at 18 a simulated second whatever the frame rate. Every change the
// window makes to the unit goes through the calls under "Inputs", so a recorder or a test can
// watch them in one place.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "panelhost/commands/window/hold_repeat.h"
#include "panelhost/flight/aircraft.h"
#include "panelhost/flight/aircraft_state.h"
#include "panelhost/flight/flight_clock.h"
#include "panelhost/flight/flight_session.h"
#include "panelhost/flight/hosted_unit.h"
#include "panelhost/flight/wall_clock.h"
#include "panelhost/plan/flight_plan.h"
#include "panelhost/geo/geo_point.h"
#include "panelhost/modulehost/panel_host.h"
#include "panelhost/scenario/session_recorder.h"

namespace window {

using flight::ToChange;

// The status strip's line for a plan OpenPlan imported: its file name, its waypoints, and the
// waypoint lines the import skipped, which the strip is the one place to name.
std::string PlanImportedText(const plan::FlightPlan& flight_plan);

class UnitSession {
public:
    // Feeds the aircraft's state and the autopilot inputs, and runs the first cycle, so that
    // the unit has power before the first click. With a recorder, every input is told to it
    // just before the host gets it. The simulated aircraft flies by the wall clock.
    UnitSession(PanelHost& host, const flight::Aircraft& aircraft,
                const std::filesystem::path& work_dir, SessionRecorder* recorder = nullptr);
    // The same with an aircraft that flies itself on a time of its own (a simulator's); both
    // outlive the session.
    UnitSession(PanelHost& host, flight::AircraftSource& aircraft, flight::FlightClock& time,
                const std::filesystem::path& work_dir, SessionRecorder* recorder = nullptr);
    UnitSession(const UnitSession&) = delete;
    UnitSession& operator=(const UnitSession&) = delete;

    // Inputs.
    void SetVariable(std::uint32_t token, double value) { unit_.SetVariable(token, value); }
    // One flight step: the aircraft's state in, the host's cycle with the repeated call of a
    // held area that asks for it, then the aircraft one cycle on, steered by the heading bug
    // when one came.
    void Cycle();
    // A left click at a face point; a repeating area stays held until Release or the next
    // click, and is called again on the real-time clock of Advance (HoldRepeat): what is held
    // down is kept here alone. While paused the click reaches no unit: its key is only shown
    // pressed (shown_pressed) until Release. Returns the area under the point, or null.
    const MouseArea* ClickAt(PixelPoint point);
    // A click at the centre of a control named as in the face table ("SET", "WPT_INC", ...).
    const MouseArea* ClickControl(std::string_view control);
    void Release();
    // Copies a plan read with plan::ReadFlightPlan to PLAN.PLN in the working directory and
    // clicks PLAN. Throws plan::PlanError before the click when the copy cannot be written.
    void OpenPlan(const plan::FlightPlan& flight_plan);
    // Whether the working directory holds a PLAN.PLN for a click on PLAN to import, its name
    // in any case, as the unit looks for it.
    bool HasPlanFile() const;

    // Time: runs the cycles that `wall_seconds` of real time make at the current rate, with
    // the held button's repeats that fall due in them. Returns how many ran.
    int Advance(double wall_seconds);
    // The real time until the next cycle is due; empty while paused.
    std::optional<double> WallSecondsToNextCycle() const {
        return flight_.WallSecondsToNextCycle();
    }
    int rate() const { return flight_.rate(); }
    void SetRate(int rate) { flight_.SetRate(rate); }   // one of kRates up to the clock's most
    void Faster();
    void Slower();
    bool paused() const { return flight_.paused(); }
    void TogglePause() { flight_.TogglePause(); }

    // Outputs.
    PanelHost& host() { return host_; }
    const flight::AircraftSource& aircraft() const { return flight_.aircraft(); }
    long cycles() const { return flight_.cycles(); }
    double simulated_seconds() const { return flight_.simulated_seconds(); }
    std::optional<int> heading_bug() const { return flight_.heading_bug(); }
    bool hold_steers() const { return flight_.hold_steers(); }
    // The autopilot's heading, whole magnetic degrees from 1 to 360: the bug while HOLD steers,
    // the heading it holds otherwise.
    int autopilot_heading() const { return autopilot_heading(aircraft().State()); }
    // The same with the aircraft's state as the caller took it for this frame.
    int autopilot_heading(const flight::AircraftState& aircraft) const;
    // The pressed image of the key clicked while paused and still held down, by layout name.
    std::optional<std::string_view> shown_pressed() const { return shown_pressed_; }
    int to_wpt() const { return flight_.to_wpt(); }
    // Where HOLD steers while it does, the TO waypoint's position even when the displays show
    // dashes for it; empty while HOLD does not steer.
    std::optional<geo::GeoPoint> hold_steer_point() const { return flight_.hold_steer_point(); }
    const std::vector<ToChange>& to_changes() const { return flight_.to_changes(); }
    const std::vector<flight::TrackSample>& track() const { return flight_.track(); }
    // The unit's waypoint file, read again whenever it changed since it was last looked at:
    // here, at each Advance, and in the cycles after an input.
    const std::vector<plan::Waypoint>& Waypoints() { return flight_.Waypoints(); }

private:
    // After each cycle: the held button's repeats that fell due.
    bool AfterCycle();
    void Start();
    // The pressed image of `control`, shown while paused; none for a name without one.
    void ShowPressed(std::string_view control);

    PanelHost& host_;
    flight::HostedUnit unit_;
    std::optional<flight::Aircraft> own_aircraft_;   // the simulated aircraft, when it flies
    flight::WallClock wall_clock_;
    flight::FlightSession flight_;
    std::filesystem::path work_dir_;
    double wall_s_ = 0;   // real time, the sum of what Advance was given
    HoldRepeat hold_;
    std::optional<PixelPoint> held_at_;   // the face point a button holds down
    std::optional<std::string_view> shown_pressed_;
};

}  // namespace window
