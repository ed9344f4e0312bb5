// FlightGear's frames as the flight step's aircraft and clock.
#include "panelhost/flightgear/flightgear_aircraft.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "panelhost/flight/unit_panel.h"

namespace flightgear {
namespace {

// The first frame whose simulated time is a number: a frame without one cannot be placed.
Sample FirstTimedFrame(Bridge& bridge) {
    Sample frame = bridge.NextSample();
    while (frame.sim_time_s != frame.sim_time_s) frame = bridge.NextSample();
    return frame;
}

}  // namespace

FlightGearAircraft::FlightGearAircraft(Bridge& bridge, Restarter* restarter)
    : bridge_(&bridge), restarter_(restarter), frame_(FirstTimedFrame(bridge)),
      start_s_(frame_.sim_time_s), taken_s_(start_s_) {}

flight::AircraftState FlightGearAircraft::State() const {
    flight::AircraftState state{};
    state.position = {frame_.latitude_deg, frame_.longitude_deg};
    state.heading_true_deg = frame_.heading_true_deg;
    state.track_true_deg = frame_.track_true_deg;
    state.ground_speed_kt = frame_.ground_speed_kt;
    state.tas_kt = frame_.tas_kt;
    state.mach = frame_.mach;
    state.oat_c = frame_.oat_c;
    state.wind_from_deg = frame_.wind_from_deg;
    state.wind_kt = frame_.wind_speed_kt;
    state.magvar_deg = frame_.magvar_deg;
    return state;
}

void FlightGearAircraft::Feed(flight::UnitPanel& unit, const flight::AircraftState&) const {
    for (const HostValue& v : HostValues(frame_)) unit.SetVariable(v.token, v.value);
}

void FlightGearAircraft::Follow(std::optional<int> heading_bug, double /*seconds*/) {
    if (!heading_bug || heading_bug == bug_set_ || lost_) return;
    try {
        bridge_->SetHeadingBug(*heading_bug);
        bug_set_ = heading_bug;
    } catch (const BridgeError& e) {
        lost_ = e.what();
    }
}

std::optional<std::string> FlightGearAircraft::WaitFor(double time_s) {
    // A frame whose time is not a number is skipped: it cannot say how far FlightGear is.
    while (!lost_ && !(frame_.sim_time_s - start_s_ >= time_s)) {
        std::optional<BridgeError> gone;
        try {
            frame_ = bridge_->NextSample();
        } catch (const BridgeError& e) {
            gone = e;
        }
        if (gone && !TakeRestarted(gone->what())) lost_ = gone->what();
    }
    return lost_;
}

bool FlightGearAircraft::TakeRestarted(std::string why) {
    if (!restarter_) return false;
    const double flown_s = frame_.sim_time_s - start_s_;
    for (;;) {
        std::optional<Bridge> next = restarter_->Restart(frame_, why);
        if (!next) return false;
        restarted_.reset();
        restarted_.emplace(std::move(*next));
        bridge_ = &*restarted_;
        try {
            frame_ = FirstTimedFrame(*bridge_);
        } catch (const BridgeError& e) {
            why = e.what();
            continue;
        }
        // The flight's time goes on from the last frame of the FlightGear gone, and the new
        // autopilot is owed the unit's heading bug.
        start_s_ = frame_.sim_time_s - flown_s;
        taken_s_ = frame_.sim_time_s;
        bug_set_.reset();
        return true;
    }
}

double FlightGearAircraft::TakeFrames() {
    if (lost_) return 0;
    try {
        while (std::optional<Sample> frame = bridge_->PollSample()) {
            // A frame whose time is not a number says nothing of how far FlightGear is.
            if (frame->sim_time_s == frame->sim_time_s) frame_ = *frame;
        }
    } catch (const BridgeError& e) {
        if (!TakeRestarted(e.what())) lost_ = e.what();
        return 0;
    }
    // FlightGear set back in time (a reset) owes the unit nothing until it has caught up.
    const double flown_s = std::max(0.0, frame_.sim_time_s - taken_s_);
    taken_s_ = std::max(taken_s_, frame_.sim_time_s);
    return flown_s;
}

void FlightGearAircraft::Wait(double /*wall_seconds*/) {
    WaitFor(std::nextafter(frame_.sim_time_s - start_s_, std::numeric_limits<double>::infinity()));
}

void FlightGearAircraft::SetSpeedUp(double factor) {
    if (lost_) return;
    try {
        bridge_->SetSpeedUp(factor);
    } catch (const BridgeError& e) {
        lost_ = e.what();
    }
}

void FlightGearAircraft::SetPaused(bool paused) {
    if (lost_) return;
    try {
        bridge_->SetPaused(paused);
    } catch (const BridgeError& e) {
        lost_ = e.what();
    }
}

}  // namespace flightgear
