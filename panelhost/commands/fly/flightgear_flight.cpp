// The flight with FlightGear's aircraft: what a pilot does in FlightGear before handing the
// heading to the unit, then the flight itself.
#include "panelhost/commands/fly/flightgear_flight.h"

#include <chrono>
#include <cstdio>

#include "panelhost/commands/flightgear_option.h"
#include "panelhost/flightgear/bridge.h"
#include "panelhost/flightgear/cruise.h"
#include "panelhost/flightgear/flightgear_aircraft.h"

namespace fly {
namespace {

// Only the answer wait is taken from the settings. frame_timeout_s is turned into milliseconds and
// truncated, so 2.5 s becomes 2500 ms. Every other BridgeTimes field keeps its default.
flightgear::BridgeTimes Times(const FlightGearSettings& flightgear) {
    flightgear::BridgeTimes times;
    if (flightgear.frame_timeout_s) {
        times.answer = std::chrono::milliseconds(
            static_cast<std::chrono::milliseconds::rep>(*flightgear.frame_timeout_s * 1000));
    }
    return times;
}

// The wait for a FlightGear started beside panelhost: a progress line every 15 s.
class AttachWatch : public flightgear::ConnectWatch {
public:
    // started_ is the moment the watch is made, so the seconds printed count from just before
    // Connect.
    AttachWatch(const flightgear::Endpoint& endpoint, std::ostream& out)
        : endpoint_(endpoint), out_(out), started_(std::chrono::steady_clock::now()) {}

    std::optional<std::string> Waiting(const std::string& waiting) override {
        const auto waited = std::chrono::steady_clock::now() - started_;
        // next_line_ starts at zero, so the first call prints at once. Each line moves the
        // threshold on by 15 s: calls at 0, 7 and 16 s print at 0 and 16 only.
        if (waited >= next_line_) {
            out_ << "  waiting for FlightGear on " << endpoint_.text() << " ("
                 << std::chrono::duration_cast<std::chrono::seconds>(waited).count()
                 << " s): " << waiting << "\n"
                 << std::flush;
            next_line_ += std::chrono::seconds(15);
        }
        // Always returns nullopt; the watch only prints progress.
        return std::nullopt;
    }

private:
    flightgear::Endpoint endpoint_;
    std::ostream& out_;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::duration next_line_{};
};

}  // namespace

bool FlightGearAvailable() { return true; }

// Parses only for the refusal; the endpoint it yields is discarded.
void CheckFlightGearEndpoint(const std::string& text) { commands::FlightGearOption(text); }

// The text differs for a FlightGear started here and one attached by endpoint. The launch wind
// prints as FROM@KT, for example 270@15; without one, the text says FlightGear keeps its own wind.
std::string FlightGearSettingsText(const FlightGearSettings& flightgear) {
    char text[200];
    if (flightgear.start) {
        const flightgear::LaunchSettings& launch = flightgear.start->launch;
        char wind[64] = "FlightGear's own wind";
        if (launch.wind) {
            std::snprintf(wind, sizeof wind, "wind %g@%g", launch.wind->from_deg,
                          launch.wind->kt);
        }
        std::snprintf(text, sizeof text,
                      "FlightGear's %s started by panelhost at %g ft, %s, its own temperature "
                      "and variation, speed-up %g",
                      launch.aircraft.c_str(), launch.altitude_ft, wind, flightgear.speed_up);
        return text;
    }
    std::snprintf(text, sizeof text,
                  "FlightGear's aircraft at %s, its own wind, temperature and variation, "
                  "speed-up %g",
                  flightgear.endpoint.c_str(), flightgear.speed_up);
    return text;
}

struct FlightGearFlight::Link {
    // Declared first, so that FlightGear ends after the bridge to it is closed.
    std::optional<commands::StartedFlightGear> started;
    std::optional<flightgear::Bridge> bridge;
};

// There are three paths. Start FlightGear and launch it at the plan's start, attach and wait up to
// wait_s for it to fly, or attach with no such wait. Each path either emplaces the bridge or
// throws.
FlightGearFlight::FlightGearFlight(const FlightGearSettings& flightgear,
                                   const plan::FlightPlan& plan, std::ostream& out)
    : link_(std::make_unique<Link>()), flightgear_(flightgear) {
    if (flightgear.start) {
        link_->started.emplace(*flightgear.start, out, Times(flightgear));
        // The launch point and true course come from StartOf for start_before_nm back along the
        // plan.
        const plan::PlanStart start = plan::StartOf(plan, flightgear.start->start_before_nm);
        link_->bridge.emplace(link_->started->Launch(
            {start.position.lat_deg, start.position.lon_deg, start.course_true_deg}));
        return;
    }
    // An endpoint that does not parse is refused here with the option's own words, before any
    // connection is tried.
    const flightgear::Endpoint endpoint = commands::FlightGearOption(flightgear.endpoint);
    if (flightgear.wait_s) {
        flightgear::BridgeTimes times = Times(flightgear);
        // wait_s bounds how long the bridge waits for FlightGear to fly. The answer bound from
        // Times stays as it is.
        times.flying = std::chrono::milliseconds(
            static_cast<std::chrono::milliseconds::rep>(*flightgear.wait_s * 1000));
        // The watch is a local, alive for the whole Connect call it is given to.
        AttachWatch watch(endpoint, out);
        link_->bridge.emplace(flightgear::Bridge::Connect(endpoint, times, &watch));
        return;
    }
    link_->bridge.emplace(flightgear::Bridge::Connect(endpoint, Times(flightgear)));
}

FlightGearFlight::~FlightGearFlight() = default;

FlightResult FlightGearFlight::Fly(flight::UnitPanel& unit, std::vector<plan::Waypoint> route,
                                   const FlightSettings& settings, std::ostream& out) {
    // Every constructor path either emplaces the bridge or throws, so it is present here.
    flightgear::Bridge& bridge = *link_->bridge;
    out << "  FlightGear: " << flightgear::SettlingText(bridge.autopilot()) << "\n" << std::flush;
    // The aircraft settles in cruise before FlightGear's rate is raised and before the
    // FlightGearAircraft takes its start time.
    flightgear::SettleInCruise(bridge);
    bridge.SetSpeedUp(flightgear_.speed_up);
    // A FlightGear started here is started again when it hangs; one the pilot started is not.
    flightgear::Restarter* restarter =
        link_->started ? &link_->started->restarter(flightgear_.speed_up) : nullptr;
    flightgear::FlightGearAircraft aircraft(bridge, restarter);
    char start[160];
    std::snprintf(start, sizeof start,
                  ", speed-up %g; the flight starts at FlightGear's simulated time %.1f s\n",
                  flightgear_.speed_up, aircraft.start_s());
    out << "  FlightGear: " << flightgear::EngagedText(bridge.autopilot()) << start
        << std::flush;
    // The same FlightGearAircraft is passed for both of FlyWith's aircraft parameters.
    FlightResult result = FlyWith(unit, std::move(route), aircraft, aircraft, settings, out);
    // FlightGear back at its own pace for the pilot; one that has gone costs nothing.
    if (result.end != FlightEnd::kAircraftLost) aircraft.SetSpeedUp(1);
    return result;
}

}  // namespace fly
