// The bridge to FlightGear: connecting, the frames of the stream, and the few things it sets.
#include "panelhost/flightgear/bridge.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <thread>

#include "panelhost/flightgear/nasal.h"

namespace flightgear {

namespace {

constexpr std::string_view kSceneryLoaded = "/sim/sceneryloaded";
constexpr std::string_view kFlightModelRuns = "/sim/fdm-initialized";
constexpr std::string_view kEngineRuns = "/engines/engine/running";
constexpr std::string_view kSpeedUp = "/sim/speed-up";
constexpr std::string_view kFreezeClock = "/sim/freeze/clock";
constexpr std::string_view kFreezeMaster = "/sim/freeze/master";
constexpr std::string_view kFlaps = "/controls/flight/flaps";
constexpr std::string_view kCarbHeat = "/controls/engines/current-engine/carb-heat";
// The 172 holds its throttle through this property, not through /controls/engines/engine.
constexpr std::string_view kThrottle = "/controls/engines/current-engine/throttle";
// The wing tanks. The 172 starts with about five gallons in each, an hour's flying at cruise
// power; with less than the gallon and a half that cannot be used, its engine stops.
constexpr std::array<std::string_view, 2> kTankCapacity{
    "/consumables/fuel/tank[0]/capacity-gal_us", "/consumables/fuel/tank[1]/capacity-gal_us"};
constexpr std::array<std::string_view, 2> kTankLevel{
    "/consumables/fuel/tank[0]/level-gal_us", "/consumables/fuel/tank[1]/level-gal_us"};
constexpr std::string_view kIndicatedHeading =
    "/instrumentation/heading-indicator/indicated-heading-deg";
constexpr std::string_view kRollMode = kKap140RollMode;
constexpr std::string_view kPitchMode = "/autopilot/KAP140/locks/pitch-mode";
// The KAP140's modes as its Nasal numbers them.
constexpr double kRollModeHeading = 2;
constexpr double kPitchModeAltitude = 2;
// The panel's AP, HDG and ALT buttons in turn: wings level and vertical speed, then heading,
// then the present altitude held. Writing the modes' properties directly does not bring them up
// as the panel does.
constexpr std::string_view kEngageScript =
    "kap140.apButton(); kap140.hdgButton(); kap140.altButton();";
// What the generic autopilot is set to hold when it comes on: the present heading, and the
// altitude and indicated airspeed FlightGear started the aircraft at (its presets), else the
// present ones. An aircraft started in the air is not trimmed: in its first seconds it may sink
// or slow well away from the state it was started in.
constexpr std::string_view kMagneticHeading = "/orientation/heading-magnetic-deg";
constexpr std::string_view kStartAltitude = "/sim/presets/altitude-ft";
constexpr std::string_view kStartAirspeed = "/sim/presets/airspeed-kt";
// FlightGear's start altitude when none was given.
constexpr double kNoStartAltitudeFt = -9999;
// FlightGear's name of the aircraft, for the line that refuses it.
constexpr std::string_view kAircraftName = "/sim/aircraft";

std::string Number(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", s);
    return text;
}

std::string AsSeconds(std::chrono::milliseconds ms) { return Seconds(ms.count() / 1000.0); }

// The KAP140 when its roll mode has a value; else the generic autopilot when the bridge's script
// finds its locks (the script then keeps its flags in the stream). Throws BridgeError kRefused
// when the aircraft has neither or the script cannot be run, NetError when the property server
// stops answering.
Autopilot FindAutopilot(PropertyClient& properties, const Endpoint& endpoint,
                        std::chrono::milliseconds answer) {
    const std::array<std::string_view, 2> paths{kKap140RollMode, kAircraftName};
    const std::vector<std::string> values = properties.Get(paths);
    if (!values[0].empty()) return Autopilot::kKap140;
    try {
        RunNasal(endpoint.host, endpoint.http_port(), GenericAutopilotScript(), answer);
    } catch (const NetError& e) {
        throw BridgeError(BridgeFailure::kRefused,
                          "cannot reach FlightGear's HTTP server on port " +
                              std::to_string(endpoint.http_port()) +
                              " to find the autopilot of its aircraft " + values[1] +
                              " (start FlightGear with --httpd=" +
                              std::to_string(endpoint.http_port()) + "): " + e.what());
    } catch (const std::runtime_error& e) {
        throw BridgeError(BridgeFailure::kRefused, e.what());
    }
    if (ParseValue(properties.Get(kGenericFound)) != 1) {
        throw BridgeError(BridgeFailure::kRefused, NoAutopilotMessage(values[1]));
    }
    return Autopilot::kGeneric;
}

// The autopilot's two flags come from the generic autopilot's own properties, not the KAP140's.
bool FlagOfTheKap140(const HostProperty& p) {
    return p.token == TOKEN_AP_MASTER || p.token == TOKEN_AP_HEADING;
}

}  // namespace

std::optional<std::string> NotYetFlying(PropertyClient& properties) {
    const std::array<std::string_view, 4> paths{kSceneryLoaded, kFlightModelRuns, kSimTimeProperty,
                                                kEngineRuns};
    const std::vector<std::string> values = properties.Get(paths);
    if (ParseValue(values[0]) != 1) return "its scenery is still loading (" + values[0] + ")";
    if (ParseValue(values[1]) != 1) return "its flight model has not started";
    const double sim_time_s = ParseValue(values[2]);
    if (!(sim_time_s >= kSettledAfterS)) {
        return "it has flown " + values[2] + " of the first " + Number(kSettledAfterS) +
               " simulated seconds";
    }
    if (ParseValue(values[3]) != 1) return "its engine is not running";
    return std::nullopt;
}

PropertyClient AwaitFlying(const Endpoint& endpoint, BridgeTimes times, ConnectWatch* watch) {
    const Clock::time_point give_up = Clock::now() + times.flying;
    // The watch's say on whether to go on waiting for `waiting`.
    const auto watched = [&](const std::string& waiting) {
        if (!watch) return;
        if (std::optional<std::string> stop = watch->Waiting(waiting)) {
            throw BridgeError(BridgeFailure::kRefused, *stop);
        }
    };
    std::optional<PropertyClient> properties;
    std::optional<std::string> waiting = "FlightGear does not answer yet";
    // Without a watch, a FlightGear that does not answer, or stops answering, ends the wait at
    // once. With one, FlightGear is starting: its property server may not listen yet, and may
    // take longer than an answer's bound to answer while it loads; it is asked again.
    while (waiting && Clock::now() < give_up) {
        try {
            if (!properties) {
                properties.emplace(PropertyClient::Connect(endpoint.host, endpoint.port,
                                                           times.connect, times.answer));
            }
            waiting = NotYetFlying(*properties);
            if (!waiting) break;
            waiting = "FlightGear's aircraft is not flying yet: " + *waiting;
        } catch (const NetError& e) {
            if (!watch && !properties) {
                throw BridgeError(BridgeFailure::kNotListening,
                                  "FlightGear is not listening on " + endpoint.text() +
                                      "; have panelhost start one with --flightgear start (" +
                                      e.what() + ")");
            }
            if (!watch) {
                throw BridgeError(BridgeFailure::kLost, "FlightGear on " + endpoint.text() +
                                                            " stopped answering: " + e.what());
            }
            waiting = properties ? "FlightGear is starting: its property server does not answer"
                                 : "FlightGear is starting: its property server does not listen yet";
            properties.reset();
        }
        watched(*waiting);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    if (waiting) {
        throw BridgeError(BridgeFailure::kRefused, "FlightGear on " + endpoint.text() +
                                                       " has not flown its aircraft within " +
                                                       AsSeconds(times.flying) + ": " + *waiting);
    }
    return std::move(*properties);
}

Bridge Bridge::Connect(const Endpoint& endpoint, BridgeTimes times, ConnectWatch* watch) {
    std::optional<PropertyClient> properties;
    properties.emplace(AwaitFlying(endpoint, times, watch));
    Autopilot autopilot = Autopilot::kKap140;
    try {
        autopilot = FindAutopilot(*properties, endpoint, times.answer);
        // The heading bug need not exist yet: the bridge sets it.
        std::vector<std::string_view> paths;
        for (const HostProperty& p : kHostProperties) {
            if (autopilot == Autopilot::kKap140 || !FlagOfTheKap140(p)) paths.push_back(p.property);
        }
        const std::vector<std::string> values = properties->Get(paths);
        for (std::size_t i = 0; i < paths.size(); ++i) {
            if (values[i].empty()) {
                throw BridgeError(BridgeFailure::kMissingProperty,
                                  "FlightGear's aircraft has no property " +
                                      std::string(paths[i]) + ", which the INS reads");
            }
        }
    } catch (const NetError& e) {
        throw BridgeError(BridgeFailure::kLost,
                          "FlightGear on " + endpoint.text() + " stopped answering: " + e.what());
    }
    try {
        // FlightGear sends its frames to the address at which it sees the bridge.
        const std::string address = properties->stream().LocalAddress();
        UdpReceiver stream = UdpReceiver::Bind(address, endpoint.stream_port());
        return Bridge(endpoint, times, autopilot, std::move(*properties), std::move(stream),
                      address);
    } catch (const NetError& e) {
        throw BridgeError(BridgeFailure::kRefused, e.what());
    }
}

void Bridge::Lost(const std::string& what) const {
    std::string message = "FlightGear " + what;
    if (last_sim_time_s_) message += " at simulated time " + Seconds(*last_sim_time_s_);
    throw BridgeError(BridgeFailure::kLost, message, last_sim_time_s_);
}

Sample Bridge::NextSample() {
    const Clock::time_point deadline = Clock::now() + times_.answer;
    while (true) {
        std::optional<std::string> newest;
        while (std::optional<std::string> datagram = stream_.TryReceive()) newest = datagram;
        if (newest) return Accept(*newest);
        const int ready = WaitForInput(stream_.native(), properties_.stream().native(), deadline);
        if (ready == 0) {
            if (!last_sim_time_s_) {
                throw BridgeError(
                    BridgeFailure::kRefused,
                    "FlightGear sent no frame to UDP port " + std::to_string(stream_.port()) +
                        " within " + AsSeconds(times_.answer) +
                        ": start it with --data=DIR (DIR/Protocol/" + std::string(kProtocolName) +
                        ".xml, written by fgbridge protocol DIR) and --generic=socket,out," +
                        std::to_string(kChannelHz) + "," +
                        stream_address_ + "," + std::to_string(stream_.port()) + ",udp," +
                        std::string(kProtocolName));
            }
            Lost("sent no frame for " + AsSeconds(times_.answer));
        }
        if (ready == 2 && properties_.stream().PeerClosed()) {
            Lost("closed its property server");
        }
    }
}

std::optional<Sample> Bridge::PollSample() {
    std::optional<std::string> newest;
    while (std::optional<std::string> datagram = stream_.TryReceive()) newest = datagram;
    if (newest) return Accept(*newest);
    if (properties_.stream().PeerClosed()) Lost("closed its property server");
    if (!last_frame_at_) last_frame_at_ = Clock::now();
    if (Clock::now() - *last_frame_at_ > times_.answer) {
        Lost("sent no frame for " + AsSeconds(times_.answer));
    }
    return std::nullopt;
}

Sample Bridge::Accept(const std::string& datagram) {
    // One line a datagram; a line end or two after it are no value.
    std::string_view line(datagram);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (const std::size_t end = line.rfind('\n'); end != std::string_view::npos) {
        line.remove_prefix(end + 1);
    }
    try {
        Sample sample = ParseStreamLine(line);
        if (autopilot_ == Autopilot::kGeneric) {
            sample.ap_engaged = sample.generic_engaged;
            sample.ap_heading_mode = sample.generic_heading_hold;
        }
        last_sim_time_s_ = sample.sim_time_s;
        last_frame_at_ = Clock::now();
        return sample;
    } catch (const std::invalid_argument& e) {
        throw BridgeError(BridgeFailure::kRefused,
                          "FlightGear sends " + std::string(e.what()) + " to UDP port " +
                              std::to_string(stream_.port()) +
                              ": it was started with another " + std::string(kProtocolName) +
                              ".xml; write it again with fgbridge protocol DIR");
    }
}

std::string Bridge::Get(std::string_view path) {
    try {
        return properties_.Get(path);
    } catch (const NetError& e) {
        Lost(std::string("stopped answering (") + e.what() + ")");
    }
}

void Bridge::Set(std::string_view path, double value) {
    try {
        properties_.Set(path, Number(value));
    } catch (const NetError& e) {
        Lost(std::string("stopped answering (") + e.what() + ")");
    }
}

void Bridge::SetText(std::string_view path, std::string_view text) {
    try {
        properties_.Set(path, text);
    } catch (const NetError& e) {
        Lost(std::string("stopped answering (") + e.what() + ")");
    }
}

std::vector<std::string> Bridge::GetAll(std::span<const std::string_view> paths) {
    try {
        return properties_.Get(paths);
    } catch (const NetError& e) {
        Lost(std::string("stopped answering (") + e.what() + ")");
    }
}

void Bridge::RequireProperties(std::span<const std::string_view> paths) {
    const std::vector<std::string> values = GetAll(paths);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (values[i].empty()) {
            throw BridgeError(BridgeFailure::kMissingProperty,
                              "FlightGear's aircraft has no property " + std::string(paths[i]));
        }
    }
}

void Bridge::SetHeadingBug(double magnetic_deg) { Set(kHeadingBugProperty, magnetic_deg); }

void Bridge::SetSpeedUp(double factor) { Set(kSpeedUp, factor); }

void Bridge::SetPaused(bool paused) {
    Set(kFreezeClock, paused ? 1 : 0);
    Set(kFreezeMaster, paused ? 1 : 0);
}

void Bridge::SetUpCruise() {
    if (autopilot_ == Autopilot::kGeneric) return;
    const std::array<std::string_view, 5> controls{kFlaps, kCarbHeat, kThrottle,
                                                   kTankCapacity[0], kTankCapacity[1]};
    RequireProperties(controls);
    Set(kFlaps, 0);
    Set(kCarbHeat, 0);
    Set(kThrottle, kCruiseThrottle);
    for (std::size_t tank = 0; tank < kTankCapacity.size(); ++tank) {
        const double capacity = ParseValue(Get(kTankCapacity[tank]));
        if (capacity > 0) Set(kTankLevel[tank], capacity);
    }
}

void Bridge::EngageAutopilot() {
    if (autopilot_ == Autopilot::kGeneric) {
        EngageGeneric();
    } else {
        EngageKap140();
    }
}

void Bridge::EngageGeneric() {
    if (GenericEngaged(GetAll(kGenericLocks))) return;
    const std::array<std::string_view, 3> now{kMagneticHeading, kAltitudeProperty,
                                              kIndicatedAirspeed};
    RequireProperties(now);
    const std::array<std::string_view, 5> paths{kMagneticHeading, kAltitudeProperty,
                                                kIndicatedAirspeed, kStartAltitude,
                                                kStartAirspeed};
    std::vector<std::string> values = GetAll(paths);
    const double start_altitude_ft = ParseValue(values[3]);
    const double start_airspeed_kt = ParseValue(values[4]);
    if (std::isfinite(start_altitude_ft) && start_altitude_ft > kNoStartAltitudeFt) {
        values[1] = values[3];
    }
    if (start_airspeed_kt > 0) values[2] = values[4];
    const double heading_deg = ParseValue(values[0]);
    const double altitude_ft = ParseValue(values[1]);
    const double airspeed_kt = ParseValue(values[2]);
    if (!std::isfinite(heading_deg) || !std::isfinite(altitude_ft) ||
        !std::isfinite(airspeed_kt)) {
        throw BridgeError(BridgeFailure::kRefused,
                          "the generic autopilot cannot hold the present state: heading " +
                              values[0] + ", altitude " + values[1] + ", airspeed " + values[2]);
    }
    SetHeadingBug(std::round(heading_deg));
    Set(kTargetAltitude, std::round(altitude_ft / 100) * 100);
    Set(kTargetSpeed, std::round(airspeed_kt));
    for (std::size_t i = 0; i < kGenericLocks.size(); ++i) SetText(kGenericLocks[i], kGenericModes[i]);
    // The locks read back a frame later.
    std::vector<std::string> locks = GetAll(kGenericLocks);
    for (int tries = 0; !GenericEngaged(locks) && tries < 10; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        locks = GetAll(kGenericLocks);
    }
    if (!GenericEngaged(locks)) {
        throw BridgeError(BridgeFailure::kRefused,
                          "the generic autopilot did not take its modes (heading \"" + locks[0] +
                              "\", altitude \"" + locks[1] + "\", speed \"" + locks[2] + "\")");
    }
}

void Bridge::EngageKap140() {
    const std::array<std::string_view, 3> needed{kIndicatedHeading, kRollMode, kPitchMode};
    RequireProperties(needed);
    const auto modes = [this] {
        const std::array<std::string_view, 3> paths{kRollMode, kPitchMode,
                                                    PropertyOf(TOKEN_AP_HEADING)};
        return GetAll(paths);
    };
    const auto engaged = [](const std::vector<std::string>& m) {
        return ParseValue(m[0]) == kRollModeHeading && ParseValue(m[1]) == kPitchModeAltitude &&
               ParseValue(m[2]) == 1;
    };
    if (engaged(modes())) return;
    // Heading mode turns to the bug at once: put it on the present heading first, as a pilot
    // does (a heading indicator that shows no number leaves the bug where it is).
    const double heading_deg = ParseValue(Get(kIndicatedHeading));
    if (std::isfinite(heading_deg)) SetHeadingBug(std::round(heading_deg));
    try {
        RunNasal(endpoint_.host, endpoint_.http_port(), kEngageScript, times_.answer);
    } catch (const NetError& e) {
        throw BridgeError(BridgeFailure::kRefused,
                          "cannot reach FlightGear's HTTP server on port " +
                              std::to_string(endpoint_.http_port()) +
                              " to press the autopilot's buttons (start FlightGear with --httpd=" +
                              std::to_string(endpoint_.http_port()) + "): " + e.what());
    } catch (const std::runtime_error& e) {
        throw BridgeError(BridgeFailure::kRefused, e.what());
    }
    // The script has run when FlightGear answers; the modes read back a frame later.
    std::vector<std::string> now = modes();
    for (int tries = 0; !engaged(now) && tries < 10; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        now = modes();
    }
    if (!engaged(now)) {
        throw BridgeError(BridgeFailure::kRefused,
                          "the KAP140 did not come up in heading and altitude hold (roll mode " +
                              now[0] + ", pitch mode " + now[1] + ", heading hold " + now[2] +
                              "): it needs 8 volts, or another mode was on");
    }
}

}  // namespace flightgear
