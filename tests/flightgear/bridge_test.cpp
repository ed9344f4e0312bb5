// The bridge against a FlightGear of the tests' own on the loopback address: connecting and its
// refusals, the frames of the stream, what it sets, the autopilot's engagement, and FlightGear
// going away.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "panelhost/flightgear/bridge.h"
#include "panelhost/flightgear/nasal.h"
#include "tests/flightgear/fake_flightgear.h"
#include "tests/support/case_name.h"

namespace {

using flightgear::Bridge;
using flightgear::BridgeError;
using flightgear::BridgeFailure;
using std::chrono::milliseconds;

// Short waits, so that a test of a FlightGear that does not answer ends quickly.

// The failure a call ends with; the test fails when it ends without one.
BridgeError FailureOf(const std::function<void()>& call) {
    // Only a BridgeError is caught here, so any other exception still escapes the helper and fails
    // the test on its own.
    try {
        call();
    } catch (const BridgeError& e) {
        return e;
    }
    // The call returned without throwing. ADD_FAILURE marks the test as failed but lets it
    // continue, so a placeholder error is still returned for the caller's later checks.
    ADD_FAILURE() << "no BridgeError";
    return BridgeError(BridgeFailure::kRefused, "(none)");
}

// A loopback port on which nothing listens: one that was just free.
std::uint16_t UnusedPort() {
    // Binding to port 0 lets the kernel pick a free loopback port, and getsockname reads which one
    // it picked. Closing the socket leaves nothing listening there, so connecting to that port is
    // refused.
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return ntohs(address.sin_port);
}

flightgear::Sample SomeFrame(double sim_time_s) {
    flightgear::Sample s;
    s.sim_time_s = sim_time_s;
    s.latitude_deg = 47.4496;
    s.longitude_deg = -122.3017;
    s.ground_speed_kt = 104.2;
    s.mach = 0.1612;
    s.oat_c = 5.125;
    s.wind_speed_kt = 10;
    s.wind_from_deg = 300;
    s.magvar_deg = 15.3;
    s.ap_engaged = 1;
    s.ap_heading_mode = 1;
    s.battery_switch = 1;
    s.bus_volts = 28;
    s.heading_bug_deg = 123;
    s.altitude_ft = 5050;
    return s;
}

// Exit code 2 marks a flight that never began. In the BridgeLost tests below, a flight lost after
// it began ends with 1.
TEST(BridgeConnect, NothingListeningIsNamedWithWhatToStart) {
    flightgear::Endpoint endpoint;
    endpoint.port = UnusedPort();
    const BridgeError e = FailureOf([&] { Bridge::Connect(endpoint, kQuickBridgeTimes); });
    EXPECT_EQ(e.failure(), BridgeFailure::kNotListening);
    EXPECT_EQ(e.exit_code(), 2);
    EXPECT_NE(std::string(e.what()).find("not listening on 127.0.0.1:" + std::to_string(endpoint.port)),
              std::string::npos)
        << e.what();
    EXPECT_NE(std::string(e.what()).find("--flightgear start"), std::string::npos) << e.what();
}

// With a watch, as for a FlightGear started at the same time, nothing listening is waited for,
// the watch told why, until the wait's bound.
TEST(BridgeConnect, WithAWatchNothingListeningIsWaitedFor) {
    // The watch answers nullopt to every report and only counts the calls and keeps the last
    // reason. The test still expects the wait to run to its bound.
    class CountingWatch : public flightgear::ConnectWatch {
    public:
        std::optional<std::string> Waiting(const std::string& waiting) override {
            ++calls;
            last = waiting;
            return std::nullopt;
        }
        int calls = 0;
        std::string last;
    } watch;
    flightgear::Endpoint endpoint;
    endpoint.port = UnusedPort();
    flightgear::BridgeTimes times = kQuickBridgeTimes;
    // The flying bound also sets how long the closed port is waited for. 1200 ms is printed as
    // "1.2 s" in the message, and a wait this long is expected to report to the watch at least
    // twice.
    times.flying = std::chrono::milliseconds(1200);
    const BridgeError e = FailureOf([&] { Bridge::Connect(endpoint, times, &watch); });
    // Without a watch, the same closed port is kNotListening. With a watch it is taken as a
    // FlightGear still starting, so giving up counts as a refusal to fly.
    EXPECT_EQ(e.failure(), BridgeFailure::kRefused);
    EXPECT_GE(watch.calls, 2);
    EXPECT_EQ(watch.last, "FlightGear is starting: its property server does not listen yet");
    EXPECT_NE(std::string(e.what()).find("has not flown its aircraft within 1.2 s"),
              std::string::npos)
        << e.what();
}

// Each property the unit reads, missing from the aircraft, is named.
class MissingProperty : public testing::TestWithParam<flightgear::HostProperty> {};

// The property is removed before Connect, so its absence shows up during connecting. The comma
// after the path makes the match end exactly at the path, so a longer path with the same start
// would not pass.
TEST_P(MissingProperty, IsNamed) {
    FakeFlightGear fg;
    const std::string path(GetParam().property);
    fg.RemoveProperty(path);
    const BridgeError e = FailureOf([&] { Bridge::Connect(fg.endpoint(), kQuickBridgeTimes); });
    EXPECT_EQ(e.failure(), BridgeFailure::kMissingProperty);
    EXPECT_EQ(e.exit_code(), 2);
    EXPECT_NE(std::string(e.what()).find("no property " + path + ","), std::string::npos)
        << e.what();
}

// There is one case per entry of kHostProperties, each named from its property path.
INSTANTIATE_TEST_SUITE_P(EveryHostProperty, MissingProperty,
                         testing::ValuesIn(flightgear::kHostProperties),
                         CaseNameBy{[](const flightgear::HostProperty& p) { return p.property; }});

// Until its aircraft flies the bridge waits; when it gives up it says what it waited for.
struct NotFlyingCase {
    const char* name;
    const char* property;
    const char* value;
    const char* said;
};

// Each case turns one readiness property of the otherwise flying fake to a not-ready value. In
// "just_started", elapsed-sec drops from the fake's 42.5 to 3.5, which is under the 10 simulated
// seconds the message names.
constexpr NotFlyingCase kNotFlying[] = {
    {"scenery_loading", "/sim/sceneryloaded", "false", "scenery is still loading"},
    {"flight_model_stopped", "/sim/fdm-initialized", "false", "flight model has not started"},
    {"just_started", "/sim/time/elapsed-sec", "3.5", "flown 3.5 of the first 10 simulated seconds"},
    {"engine_stopped", "/engines/engine/running", "false", "engine is not running"},
};

class NotFlying : public testing::TestWithParam<NotFlyingCase> {};

TEST_P(NotFlying, GivesUpSayingWhatItWaitedFor) {
    FakeFlightGear fg;
    fg.SetProperty(GetParam().property, GetParam().value);
    const BridgeError e = FailureOf([&] { Bridge::Connect(fg.endpoint(), kQuickBridgeTimes); });
    EXPECT_EQ(e.failure(), BridgeFailure::kRefused);
    EXPECT_NE(std::string(e.what()).find(GetParam().said), std::string::npos) << e.what();
}

INSTANTIATE_TEST_SUITE_P(Conditions, NotFlying, testing::ValuesIn(kNotFlying), CaseName());

// All three frames are sent before any read. NextSample must return only the one at 100.1, and
// every field in kStreamFields, reached through its member pointer, must equal the sent value
// exactly after printing and parsing back.
TEST(BridgeFrames, TheNewestFrameIsTakenWithEveryValue) {
    FakeFlightGear fg;
    Bridge bridge = Bridge::Connect(fg.endpoint(), kQuickBridgeTimes);
    for (double t : {100.0, 100.05, 100.1}) {
        FakeFlightGear::SendFrame(bridge.stream_port(), FrameLine(SomeFrame(t)));
    }
    // The three datagrams are all waiting before the bridge looks.
    std::this_thread::sleep_for(milliseconds(50));
    const flightgear::Sample got = bridge.NextSample();
    const flightgear::Sample sent = SomeFrame(100.1);
    for (const flightgear::StreamField& f : flightgear::kStreamFields) {
        EXPECT_EQ(got.*f.field, sent.*f.field) << f.property;
    }
}

TEST(BridgeFrames, ValuesThatAreNotNumbersArriveAsNaN) {
    FakeFlightGear fg;
    Bridge bridge = Bridge::Connect(fg.endpoint(), kQuickBridgeTimes);
    std::string line = FrameLine(SomeFrame(7));
    // Latitude "nan" (FlightGear's NaN), longitude "-nan", ground speed text, Mach empty.
    std::vector<std::string> values;
    // The frame is split at tabs and at the final newline. Because "at <= size" is the loop test
    // and the cut is clamped to the size, a last, empty piece follows the newline. The rebuild
    // below drops it, since it takes only kStreamFields.size() pieces.
    for (std::size_t at = 0; at <= line.size();) {
        const std::size_t tab = std::min(line.find_first_of("\t\n", at), line.size());
        values.push_back(line.substr(at, tab - at));
        at = tab + 1;
    }
    values[1] = "nan";
    values[2] = "-nan";
    values[3] = "fast";
    values[4] = "";
    line.clear();
    // Tabs go only between fields here; the newline is added when the line is sent.
    for (std::size_t i = 0; i < flightgear::kStreamFields.size(); ++i) {
        line += (i ? "\t" : "") + values[i];
    }
    FakeFlightGear::SendFrame(bridge.stream_port(), line + "\n");
    const flightgear::Sample got = bridge.NextSample();
    EXPECT_TRUE(std::isnan(got.latitude_deg));
    EXPECT_TRUE(std::isnan(got.longitude_deg));
    EXPECT_TRUE(std::isnan(got.ground_speed_kt));
    EXPECT_TRUE(std::isnan(got.mach));
    // oat_c, which follows the altered fields, still parses to 5.125. Unreadable values neither
    // shift nor spoil the fields after them.
    EXPECT_EQ(got.oat_c, 5.125);
    // The values HostValues derives from the sample must carry the NaN through for these same four
    // positions.
    const auto host = flightgear::HostValues(got);
    EXPECT_TRUE(std::isnan(host[0].value) && std::isnan(host[1].value) &&
                std::isnan(host[2].value) && std::isnan(host[3].value));
}

// This line has three tab-separated values where the protocol has kStreamFields.size(). The whole
// frame is refused, and the message gives both counts.
TEST(BridgeFrames, AFrameOfAnotherProtocolIsRefused) {
    FakeFlightGear fg;
    Bridge bridge = Bridge::Connect(fg.endpoint(), kQuickBridgeTimes);
    FakeFlightGear::SendFrame(bridge.stream_port(), "1.5\t47.2\t-122.3\n");
    const BridgeError e = FailureOf([&] { bridge.NextSample(); });
    EXPECT_EQ(e.failure(), BridgeFailure::kRefused);
    EXPECT_NE(std::string(e.what()).find("a line of 3 values where " +
                                         std::to_string(flightgear::kStreamFields.size()) +
                                         " are expected"),
              std::string::npos)
        << e.what();
}

// No datagram is sent, so NextSample waits out its bound. The message must give the FlightGear
// option that would point the generic output stream at this bridge's own UDP port.
TEST(BridgeFrames, NoFrameEverSaysHowToStartTheStream) {
    FakeFlightGear fg;
    Bridge bridge = Bridge::Connect(fg.endpoint(), kQuickBridgeTimes);
    const BridgeError e = FailureOf([&] { bridge.NextSample(); });
    EXPECT_EQ(e.failure(), BridgeFailure::kRefused);
    EXPECT_EQ(e.exit_code(), 2);
    EXPECT_NE(std::string(e.what()).find("--generic=socket,out,60,127.0.0.1," +
                                         std::to_string(bridge.stream_port()) +
                                         ",udp,qor-ins-bridge"),
              std::string::npos)
        << e.what();
}

// FlightGear gone mid-flight: the error carries the simulated time of the last frame.
TEST(BridgeLost, FramesStoppingEndTheFlightAtTheLastSimulatedTime) {
    FakeFlightGear fg;
    Bridge bridge = Bridge::Connect(fg.endpoint(), kQuickBridgeTimes);
    FakeFlightGear::SendFrame(bridge.stream_port(), FrameLine(SomeFrame(1234.5)));
    // This first call takes the frame and keeps its simulated time. The next call finds no frame
    // within the answer time, so its error reports 1234.5 from the earlier frame.
    bridge.NextSample();
    const BridgeError e = FailureOf([&] { bridge.NextSample(); });
    EXPECT_EQ(e.failure(), BridgeFailure::kLost);
    EXPECT_EQ(e.exit_code(), 1);
    EXPECT_EQ(e.sim_time_s(), 1234.5);
    EXPECT_NE(std::string(e.what()).find("at simulated time 1234.5 s"), std::string::npos)
        << e.what();
}

TEST(BridgeLost, APropertyServerClosedEndsTheWaitAtOnce) {
    FakeFlightGear fg;
    flightgear::BridgeTimes patient = kQuickBridgeTimes;
    // The answer wait is raised to 20 s. The flight can then end within the 5 s checked below only
    // because the closed connection is noticed, not because the wait ran out.
    patient.answer = milliseconds(20000);
    Bridge bridge = Bridge::Connect(fg.endpoint(), patient);
    FakeFlightGear::SendFrame(bridge.stream_port(), FrameLine(SomeFrame(60)));
    bridge.NextSample();
    // The fake's serving thread closes the connections on its next poll turn.
    fg.CloseConnections();
    const auto start = std::chrono::steady_clock::now();
    const BridgeError e = FailureOf([&] { bridge.NextSample(); });
    EXPECT_LT(std::chrono::steady_clock::now() - start, milliseconds(5000));
    EXPECT_EQ(e.failure(), BridgeFailure::kLost);
    EXPECT_EQ(e.sim_time_s(), 60);
    EXPECT_NE(std::string(e.what()).find("closed its property server"), std::string::npos)
        << e.what();
}

// A request that FlightGear leaves unanswered, or answers in part before it closes.
struct LostRequestCase {
    const char* name;
    std::function<void(FakeFlightGear&)> misbehave;
};

// In no_answer, requests are read and never answered. In closed_mid_answer, the fake answers one
// whole line and part of the next, then closes. When either happens during SetUpCruise, it is a
// lost flight with exit code 1.
const LostRequestCase kLostRequests[] = {
    {"no_answer", [](FakeFlightGear& fg) { fg.StopAnswering(); }},
    {"closed_mid_answer", [](FakeFlightGear& fg) { fg.CloseMidAnswer(1); }},
};

class LostRequest : public testing::TestWithParam<LostRequestCase> {};

TEST_P(LostRequest, IsAFlightCutShort) {
    FakeFlightGear fg;
    Bridge bridge = Bridge::Connect(fg.endpoint(), kQuickBridgeTimes);
    GetParam().misbehave(fg);
    const BridgeError e = FailureOf([&] { bridge.SetUpCruise(); });
    EXPECT_EQ(e.failure(), BridgeFailure::kLost) << e.what();
    EXPECT_EQ(e.exit_code(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, LostRequest, testing::ValuesIn(kLostRequests), CaseName());

// What each setter writes into FlightGear.
struct WriteCase {
    const char* name;
    std::function<void(Bridge&)> call;
    std::vector<std::pair<std::string, std::string>> written;
};

// heading_bug_360 shows that 360 is written as given, not wrapped to 0. For cruise, the fuel level
// written to both tanks, 21.5, equals the fake's tank capacities.
const WriteCase kWrites[] = {
    {"heading_bug", [](Bridge& b) { b.SetHeadingBug(123); },
     {{"/autopilot/settings/heading-bug-deg", "123"}}},
    {"heading_bug_360", [](Bridge& b) { b.SetHeadingBug(360); },
     {{"/autopilot/settings/heading-bug-deg", "360"}}},
    {"speed_up", [](Bridge& b) { b.SetSpeedUp(8); }, {{"/sim/speed-up", "8"}}},
    {"pause", [](Bridge& b) { b.SetPaused(true); },
     {{"/sim/freeze/clock", "1"}, {"/sim/freeze/master", "1"}}},
    {"unpause", [](Bridge& b) { b.SetPaused(false); },
     {{"/sim/freeze/clock", "0"}, {"/sim/freeze/master", "0"}}},
    {"cruise", [](Bridge& b) { b.SetUpCruise(); },
     {{"/controls/flight/flaps", "0"},
      {"/controls/engines/current-engine/carb-heat", "0"},
      {"/controls/engines/current-engine/throttle", "0.8"},
      {"/consumables/fuel/tank[0]/level-gal_us", "21.5"},
      {"/consumables/fuel/tank[1]/level-gal_us", "21.5"}}},
};

class Writes : public testing::TestWithParam<WriteCase> {};

TEST_P(Writes, SetFlightGearsProperties) {
    FakeFlightGear fg;
    Bridge bridge = Bridge::Connect(fg.endpoint(), kQuickBridgeTimes);
    GetParam().call(bridge);
    // A set is answered by nothing: a get behind it shows that FlightGear has read it.
    bridge.Get("/sim/time/elapsed-sec");
    for (const auto& [path, value] : GetParam().written) EXPECT_EQ(fg.Property(path), value) << path;
}

INSTANTIATE_TEST_SUITE_P(Setters, Writes, testing::ValuesIn(kWrites), CaseName());

TEST(BridgeCruise, AnAircraftWithoutTheControlsIsNamed) {
    FakeFlightGear fg;
    Bridge bridge = Bridge::Connect(fg.endpoint(), kQuickBridgeTimes);
    fg.RemoveProperty("/controls/engines/current-engine/throttle");
    const BridgeError e = FailureOf([&] { bridge.SetUpCruise(); });
    EXPECT_EQ(e.failure(), BridgeFailure::kMissingProperty);
    EXPECT_NE(std::string(e.what()).find("/controls/engines/current-engine/throttle"),
              std::string::npos);
    EXPECT_EQ(fg.Property("/controls/flight/flaps"), "1") << "nothing is set before the check";
}

TEST(BridgeAutopilot, PressesTheThreeButtonsWithTheBugOnThePresentHeading) {
    FakeFlightGear fg;
    Bridge bridge = Bridge::Connect(fg.endpoint(), kQuickBridgeTimes);
    bridge.EngageAutopilot();
    // All three buttons are pressed by one script, in the order AP, HDG, ALT.
    EXPECT_EQ(fg.Scripts(), std::vector<std::string>{
                                "kap140.apButton(); kap140.hdgButton(); kap140.altButton();"});
    // The fake's indicated heading is 62.6. The bug must read 63, the present heading rounded to a
    // whole degree.
    EXPECT_EQ(fg.Property("/autopilot/settings/heading-bug-deg"), "63");
    // Engaged already: nothing more is pressed, which would have switched it off.
    bridge.EngageAutopilot();
    EXPECT_EQ(fg.Scripts().size(), 1u);
}

struct RefusedEngagementCase {
    const char* name;
    std::function<void(FakeFlightGear&)> arrange;
    const char* said;
};

// In modes_stay_off, the script runs but roll and pitch mode stay 0. In script_refused, a status
// other than 200 also engages nothing in the fake. In no_autopilot, the KAP140's roll-mode
// property is gone.
const RefusedEngagementCase kRefusedEngagements[] = {
    {"modes_stay_off", [](FakeFlightGear& fg) { fg.SetEngagesAutopilot(false); },
     "did not come up in heading and altitude hold (roll mode 0, pitch mode 0"},
    {"script_refused", [](FakeFlightGear& fg) { fg.SetHttpStatus("501 Not Implemented"); },
     "did not run the Nasal script: HTTP/1.1 501 Not Implemented"},
    {"no_autopilot", [](FakeFlightGear& fg) {
         fg.RemoveProperty("/autopilot/KAP140/locks/roll-mode"); },
     "has no property /autopilot/KAP140/locks/roll-mode"},
};

class RefusedEngagement : public testing::TestWithParam<RefusedEngagementCase> {};

TEST_P(RefusedEngagement, SaysWhy) {
    FakeFlightGear fg;
    Bridge bridge = Bridge::Connect(fg.endpoint(), kQuickBridgeTimes);
    GetParam().arrange(fg);
    const BridgeError e = FailureOf([&] { bridge.EngageAutopilot(); });
    // Every way of refusing ends with exit code 2, which is a setup refusal and not a lost flight.
    EXPECT_EQ(e.exit_code(), 2);
    EXPECT_NE(std::string(e.what()).find(GetParam().said), std::string::npos) << e.what();
}

INSTANTIATE_TEST_SUITE_P(Ways, RefusedEngagement, testing::ValuesIn(kRefusedEngagements),
                         CaseName());

TEST(BridgeNasal, AScriptArrivesAsWrittenWhateverItsCharacters) {
    FakeFlightGear fg;
    // The script holds a quote, a backslash, a newline, a tab and a control byte. JSON requires
    // all of these to be escaped in the request, and the fake's ScriptOf must undo each escape.
    const std::string script = "print(\"a \\\\ b\");\n\tsetprop(\"/x\", 1);\x01";
    // RunNasal is called directly against the HTTP port, with no Bridge and no property server
    // connection.
    flightgear::RunNasal("127.0.0.1", fg.endpoint().http_port(), script, milliseconds(2000));
    EXPECT_EQ(fg.Scripts(), std::vector<std::string>{script});
}

}  // namespace
