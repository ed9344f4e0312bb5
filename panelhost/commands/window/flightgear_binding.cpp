// The window's binding to FlightGear through the link's aircraft.
#include "panelhost/commands/window/flightgear_binding.h"

#include "panelhost/commands/flightgear_option.h"
#include "panelhost/flightgear/bridge.h"
#include "panelhost/flightgear/flightgear_aircraft.h"

namespace window {
namespace {

// FlightGear's time as the window takes it: the frames that have come, polled at the window's
// frame rate; the rate and the pause passed on.
class FlightGearTime : public SessionTime {
public:
    explicit FlightGearTime(flightgear::FlightGearAircraft& aircraft) : aircraft_(aircraft) {}

    double Elapsed(double /*wall_seconds*/, int /*rate*/) override {
        return aircraft_.TakeFrames();
    }
    double WallSecondsToNextCycle(double /*cycles_owed*/, int /*rate*/) const override {
        return kPollSeconds;
    }
    void RateChanged(int rate) override { aircraft_.SetSpeedUp(rate); }
    void PauseChanged(bool paused) override { aircraft_.SetPaused(paused); }
    int most_rate() const override { return kMostFlightGearRate; }

private:
    static constexpr double kPollSeconds = 1.0 / 60;
    flightgear::FlightGearAircraft& aircraft_;
};

}  // namespace

struct FlightGearBinding::Parts {
    explicit Parts(const std::string& endpoint)
        : bridge(flightgear::Bridge::Connect(commands::FlightGearOption(endpoint))),
          aircraft(bridge),
          time(aircraft) {}
    flightgear::Bridge bridge;
    flightgear::FlightGearAircraft aircraft;
    FlightGearTime time;
};

FlightGearBinding::FlightGearBinding(const std::string& endpoint)
    : parts_(std::make_unique<Parts>(endpoint)) {}

FlightGearBinding::~FlightGearBinding() = default;

flight::AircraftSource& FlightGearBinding::aircraft() { return parts_->aircraft; }

SessionTime& FlightGearBinding::time() { return parts_->time; }

std::optional<std::string> FlightGearBinding::lost() const { return parts_->aircraft.lost(); }

}  // namespace window
