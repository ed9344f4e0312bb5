// The link between the unit's host and a FlightGear that flies the aircraft: FlightGear's frames
// in (one Sample each), the autopilot's heading bug, the simulation rate and the pause out, and
// the aircraft set up for cruise with its autopilot engaged as its panel does it.
//
// FlightGear sends a line of the stream on every frame (see properties.h); the property server
// is used for everything else, and its connection tells at once when FlightGear has gone.
#pragma once

#include <chrono>
#include <span>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "panelhost/flightgear/autopilot.h"
#include "panelhost/flightgear/endpoint.h"
#include "panelhost/flightgear/net.h"
#include "panelhost/flightgear/properties.h"
#include "panelhost/flightgear/property_client.h"

namespace flightgear {

enum class BridgeFailure {
    kNotListening,     // nothing answers at the endpoint
    kMissingProperty,  // the aircraft lacks a property the bridge reads or sets
    kLost,             // FlightGear ended or stopped answering after the bridge had reached it
    kRefused,          // FlightGear answered but would not do what was asked
};

class BridgeError : public std::runtime_error {
public:
    BridgeError(BridgeFailure failure, const std::string& message,
                std::optional<double> sim_time_s = std::nullopt)
        : std::runtime_error(message), failure_(failure), sim_time_s_(sim_time_s) {}

    BridgeFailure failure() const { return failure_; }
    // FlightGear's simulated time of the last frame received before a kLost failure.
    std::optional<double> sim_time_s() const { return sim_time_s_; }
    // A command's exit status: 1 for a flight cut short, 2 for a link that could not be made.
    int exit_code() const { return failure_ == BridgeFailure::kLost ? 1 : 2; }

private:
    BridgeFailure failure_;
    std::optional<double> sim_time_s_;
};

struct BridgeTimes {
    std::chrono::milliseconds connect{5000};   // to accept a connection
    // The longest FlightGear may take for one frame or one answer before it counts as gone. At a
    // speed-up of 16 a frame took 9 s on a busy two-core machine.
    std::chrono::milliseconds answer{30000};
    std::chrono::milliseconds flying{180000};  // from its start until its aircraft flies
};

// Why FlightGear's aircraft is not yet flying, or nothing once it is: its scenery is loaded,
// its flight model runs, its engine runs and it has flown kSettledAfterS simulated seconds.
std::optional<std::string> NotYetFlying(PropertyClient& properties);

// The 172 takes its starting configuration (flaps, throttle) 5 simulated seconds after the start:
// settings made before then are overwritten.
inline constexpr double kSettledAfterS = 10;

// The 172's cruise: flaps up, carburettor heat off, this throttle: about 104 knots at 5,000 ft.
inline constexpr double kCruiseThrottle = 0.8;

// Told of Connect's wait by whoever started FlightGear: shown as progress, and cut short when
// FlightGear's process has ended.
class ConnectWatch {
public:
    virtual ~ConnectWatch() = default;
    // Called about twice a second while FlightGear does not answer yet or its aircraft does not
    // fly yet; `waiting` says which. Returns why to stop waiting, or nothing to go on.
    virtual std::optional<std::string> Waiting(const std::string& waiting) = 0;
};

// The first half of Bridge::Connect, below: connects to FlightGear's property server and waits
// (times.flying at most) until its aircraft flies; returns the connection. Throws as Connect.
PropertyClient AwaitFlying(const Endpoint& endpoint, BridgeTimes times,
                           ConnectWatch* watch = nullptr);

class Bridge {
public:
    // Connects to FlightGear's property server, waits (times.flying at most) until its aircraft
    // flies, finds its autopilot (the KAP140 by its properties; else FlightGear's generic
    // autopilot through a Nasal script on the HTTP server, which also keeps the generic
    // autopilot's flags in the stream), checks that it has every property the unit reads, and
    // opens the stream's UDP port on the address at which FlightGear sees the bridge. Throws
    // BridgeError: kNotListening naming the endpoint and what to start, kMissingProperty naming
    // the property, kLost when FlightGear stops answering, kRefused when its aircraft does not
    // fly in time (naming what it waited for), has neither autopilot (one line naming the
    // aircraft), or the HTTP server or the UDP port cannot be had.
    // With a watch, FlightGear has just been started: its property server is tried again until
    // it answers, within times.flying as the rest of the wait, and the watch may end the wait
    // (kRefused, with the watch's reason).
    static Bridge Connect(const Endpoint& endpoint, BridgeTimes times = {},
                          ConnectWatch* watch = nullptr);

    // FlightGear's next frame: the newest one received, waiting for one when none has arrived
    // since the last call. While FlightGear is paused its frames keep coming with the same
    // simulated time. Throws BridgeError kLost when FlightGear closes its property server or
    // its frames stop for times.answer; kRefused when no frame has come at all (FlightGear was
    // started without the stream) or its lines are not the stream's.
    Sample NextSample();

    // The newest of the frames that have come since the last call, without waiting; nothing
    // when none has. Throws BridgeError kLost when FlightGear has closed its property server or
    // sent no frame for times.answer since the last one; kRefused as NextSample.
    std::optional<Sample> PollSample();

    // The autopilot's heading bug, magnetic degrees: the heading the KAP140 steers in its
    // heading mode (the 172's heading indicator is set to magnetic north at the start), and the
    // generic autopilot in heading bug hold.
    void SetHeadingBug(double magnetic_deg);

    // FlightGear's simulation rate: simulated seconds per second of the wall clock.
    void SetSpeedUp(double factor);

    // FlightGear's own pause: the simulated time and everything that runs on it stand still.
    void SetPaused(bool paused);

    // With the KAP140: flaps up, carburettor heat off, kCruiseThrottle and both wing tanks full,
    // as a pilot sets up the 172 for a long flight. With the generic autopilot nothing: such an
    // aircraft is started in cruise, and the autopilot's speed hold sets its power.
    void SetUpCruise();

    // The KAP140 in heading and altitude hold through its own buttons (AP, HDG, ALT), as the
    // panel's buttons engage it; the heading bug is first set to the present heading. Nothing is
    // pressed when both modes are already on. Throws BridgeError kRefused when the modes do not
    // come up (the autopilot has no power, or another mode was on).
    // The generic autopilot in heading bug hold, altitude hold and speed with throttle, holding
    // the present magnetic heading (whole degrees) and the altitude (to 100 ft) and indicated
    // airspeed (whole knots) FlightGear started the aircraft at (/sim/presets), else the
    // present ones; nothing is set when the three modes are already on. Throws BridgeError
    // kRefused when one of them is not a number or the locks do not read back.
    void EngageAutopilot();

    // The autopilot the bridge steers, found when it connected.
    Autopilot autopilot() const { return autopilot_; }

    // A property's value as FlightGear prints it (empty for a property that does not exist).
    std::string Get(std::string_view path);

    const Endpoint& endpoint() const { return endpoint_; }
    std::uint16_t stream_port() const { return stream_.port(); }

private:
    Bridge(Endpoint endpoint, BridgeTimes times, Autopilot autopilot, PropertyClient properties,
           UdpReceiver stream, std::string stream_address)
        : endpoint_(std::move(endpoint)), times_(times), autopilot_(autopilot),
          properties_(std::move(properties)), stream_(std::move(stream)),
          stream_address_(std::move(stream_address)) {}

    Sample Accept(const std::string& datagram);
    [[noreturn]] void Lost(const std::string& what) const;
    std::vector<std::string> GetAll(std::span<const std::string_view> paths);
    void RequireProperties(std::span<const std::string_view> paths);
    void Set(std::string_view path, double value);
    void SetText(std::string_view path, std::string_view text);
    void EngageKap140();
    void EngageGeneric();

    Endpoint endpoint_;
    BridgeTimes times_;
    Autopilot autopilot_;
    PropertyClient properties_;
    UdpReceiver stream_;
    std::string stream_address_;             // where the stream's datagrams are received
    std::optional<double> last_sim_time_s_;  // of the last frame received
    std::optional<Clock::time_point> last_frame_at_;  // when it was received
};

}  // namespace flightgear
