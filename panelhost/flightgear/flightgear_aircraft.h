// FlightGear's aircraft as the unit's host flies it: each of FlightGear's frames gives the state
// the host's cycles take, the host variables come from the link's one table (properties.h), the
// heading bug the unit sends goes to the autopilot when it changes, and the cycles follow
// FlightGear's simulated time, TICKS_PER_SECOND to a simulated second, however fast or slow
// FlightGear runs and while it is paused. A flight may go on with another FlightGear started
// where the aircraft was when the first one stopped (see Restarter).
#pragma once

#include <optional>
#include <string>

#include "panelhost/flight/aircraft_state.h"
#include "panelhost/flight/flight_clock.h"
#include "panelhost/flightgear/bridge.h"
#include "panelhost/flightgear/speed_up.h"

namespace flightgear {

// Another FlightGear for a flight whose FlightGear has gone.
class Restarter {
public:
    virtual ~Restarter() = default;
    // A bridge to a FlightGear started again where `last`, the gone one's last frame, has its
    // aircraft, that aircraft set up for cruise and its autopilot on; nothing when none comes.
    // `why` says why the last one went.
    virtual std::optional<Bridge> Restart(const Sample& last, const std::string& why) = 0;
};

class FlightGearAircraft : public flight::AircraftSource, public flight::FlightClock {
public:
    // How often a flight that waits on nothing else looks for FlightGear's frames: its rate.
    static constexpr double kPollSeconds = 1.0 / 60;

    // The flight starts at FlightGear's next frame. Throws BridgeError as Bridge::NextSample.
    // `bridge` and `restarter` outlive the aircraft. With a restarter, a FlightGear that goes
    // while frames are taken or waited for is replaced by another, and the flight's time goes
    // on from the last frame.
    explicit FlightGearAircraft(Bridge& bridge, Restarter* restarter = nullptr);

    flight::AircraftState State() const override;
    // Every host variable of the table from the present frame, NaN passed on as FlightGear
    // handed it over.
    void Feed(flight::UnitPanel& unit, const flight::AircraftState& state) const override;
    // Sets the autopilot's heading bug when the unit sends one that differs from the last set.
    void Follow(std::optional<int> heading_bug, double seconds) override;
    // Takes FlightGear's frames until one is `time_s` simulated seconds past the start. Returns
    // why not, once FlightGear has gone or stopped answering and no other one took its place.
    std::optional<std::string> WaitFor(double time_s);
    // The simulated seconds FlightGear has flown since the last call (or the start), from the
    // frames that came meanwhile, without waiting: 0 when none came. 0 once FlightGear has gone.
    double TakeFrames();
    // FlightGear's rate and pause, as the time keys of a window set them.
    void SetSpeedUp(double factor);
    void SetPaused(bool paused);

    // FlightGear's time as the flight's clock: the frames taken whenever the flight asks (the
    // wall time and rate play no part, FlightGear flies at the rate it was set), a wait for its
    // next frame, and the rate and pause passed on.
    double Elapsed(double /*wall_seconds*/, int /*rate*/) override { return TakeFrames(); }
    double WallSecondsToNextCycle(double, int) const override { return kPollSeconds; }
    void Wait(double /*wall_seconds*/) override;
    void RateChanged(int rate) override { SetSpeedUp(rate); }
    void PauseChanged(bool paused) override { SetPaused(paused); }
    int most_rate() const override { return kMostSpeedUp; }
    std::optional<std::string> lost() const override { return lost_; }


    const Sample& frame() const { return frame_; }
    // FlightGear's simulated time at the flight's start (of the FlightGear now flying).
    double start_s() const { return start_s_; }
    // The last heading bug set in FlightGear.
    std::optional<int> heading_bug_set() const { return bug_set_; }

private:
    // True when another FlightGear took the place of the one gone for `why`.
    bool TakeRestarted(std::string why);

    Bridge* bridge_;
    std::optional<Bridge> restarted_;   // the FlightGear flying since the last restart
    Restarter* restarter_;
    Sample frame_;
    double start_s_;
    double taken_s_;   // frame time at the last TakeFrames
    std::optional<int> bug_set_;
    std::optional<std::string> lost_;
};

}  // namespace flightgear
