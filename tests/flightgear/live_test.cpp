// The bridge against FlightGear itself, started by fgbridge launch: a frame of the 172 where
// FlightGear has it, the heading bug set and read back, the pause and the speed-up on FlightGear's
// simulated time, and the autopilot engaged as the panel does it, turning to the bug. The tests
// share one FlightGear and run in this order.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <vector>

#include "panelhost/flightgear/bridge.h"
#include "panelhost/flightgear/speed_up.h"

namespace {

using flightgear::Bridge;
using flightgear::Sample;

// Signed difference a - b of two headings, degrees in [-180, 180).
double HeadingDifference(double a, double b) { return std::fmod(a - b + 540.0, 360.0) - 180; }

class LiveFlightGear : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const char* port = std::getenv("FLIGHTGEAR_PORT");
        const char* start = std::getenv("FLIGHTGEAR_START");
        ASSERT_TRUE(port && start) << "run by fgbridge launch, which starts FlightGear";
        std::istringstream(start) >> start_lat_ >> start_lon_;
        bridge_.emplace(Bridge::Connect(*flightgear::ParseEndpoint(port)));
    }
    static void TearDownTestSuite() { bridge_.reset(); }

    // Every frame FlightGear sends for `wall` of the wall clock, read as they come: frames left
    // unread fill the socket's buffer within seconds (up to 60 a second), and those sent after
    // it is full are lost, so the newest frame read after a pause would be seconds old.
    static std::vector<Sample> FramesFor(std::chrono::steady_clock::duration wall) {
        const auto end = std::chrono::steady_clock::now() + wall;
        std::vector<Sample> frames{bridge_->NextSample()};
        while (std::chrono::steady_clock::now() < end) frames.push_back(bridge_->NextSample());
        return frames;
    }

    // The first frame whose simulated time is at least `seconds` past `from`.
    static Sample FrameAfter(const Sample& from, double seconds) {
        Sample s = bridge_->NextSample();
        while (s.sim_time_s - from.sim_time_s < seconds) s = bridge_->NextSample();
        return s;
    }

    static double HostValue(const Sample& s, std::uint32_t token) {
        for (const flightgear::HostValue& v : flightgear::HostValues(s)) {
            if (v.token == token) return v.value;
        }
        ADD_FAILURE() << "no host value for token " << token;
        return 0;
    }

    static double MagneticHeading() {
        return flightgear::ParseValue(bridge_->Get("/orientation/heading-magnetic-deg"));
    }

    static inline std::optional<Bridge> bridge_;
    static inline double start_lat_ = 0;
    static inline double start_lon_ = 0;
};

TEST_F(LiveFlightGear, AFrameIsThe172FlyingWhereFlightGearHasIt) {
    const Sample s = bridge_->NextSample();
    EXPECT_GE(s.sim_time_s, flightgear::kSettledAfterS);
    // Within the distance it flies between the frame and the question, a frame or two.
    EXPECT_NEAR(s.latitude_deg, flightgear::ParseValue(bridge_->Get("/position/latitude-deg")),
                0.01);
    EXPECT_NEAR(s.longitude_deg, flightgear::ParseValue(bridge_->Get("/position/longitude-deg")),
                0.015);
    // Near the start: the short route, flown before, stays within about 20 NM of it.
    EXPECT_NEAR(s.latitude_deg, start_lat_, 0.5);
    EXPECT_NEAR(s.longitude_deg, start_lon_, 0.75);
    EXPECT_NEAR(s.altitude_ft, 5000, 1000);
    EXPECT_GT(s.ground_speed_kt, 40);
    EXPECT_GT(s.mach, 0.05);
    // FlightGear's model puts the variation west of Seattle near 15 degrees east.
    EXPECT_NEAR(s.magvar_deg, 15, 2);
    EXPECT_EQ(HostValue(s, TOKEN_BATTERY_POWER), 1);
    EXPECT_EQ(HostValue(s, TOKEN_MAIN_POWER), 1);
}

TEST_F(LiveFlightGear, TheHeadingBugIsSetAndReadBack) {
    bridge_->SetHeadingBug(123);
    EXPECT_EQ(bridge_->Get(flightgear::kHeadingBugProperty), "123");
    // The stream shows it within a frame or two.
    Sample s = bridge_->NextSample();
    for (int frames = 0; s.heading_bug_deg != 123 && frames < 10; ++frames) {
        s = bridge_->NextSample();
    }
    EXPECT_EQ(s.heading_bug_deg, 123);
}

TEST_F(LiveFlightGear, PauseHoldsTheSimulatedTimeAndSpeedUpScalesIt) {
    bridge_->SetPaused(true);
    bridge_->Get(flightgear::kSimTimeProperty);  // the pause has been read
    const Sample paused = bridge_->NextSample();
    for (const Sample& s : FramesFor(std::chrono::seconds(2))) {
        EXPECT_EQ(s.sim_time_s, paused.sim_time_s);
    }
    bridge_->SetPaused(false);

    bridge_->SetSpeedUp(4);
    bridge_->Get(flightgear::kSimTimeProperty);
    const Sample from = bridge_->NextSample();
    const auto wall_from = std::chrono::steady_clock::now();
    const Sample to = FramesFor(std::chrono::seconds(6)).back();
    const double wall_s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_from).count();
    bridge_->SetSpeedUp(1);
    // Each end is up to a frame late.
    EXPECT_NEAR((to.sim_time_s - from.sim_time_s) / wall_s, 4, 0.8);
}

TEST_F(LiveFlightGear, TheAutopilotEngagedTurnsToTheBug) {
    bridge_->SetUpCruise();
    bridge_->EngageAutopilot();
    const Sample engaged = bridge_->NextSample();
    EXPECT_EQ(engaged.ap_engaged, 1);
    EXPECT_EQ(engaged.ap_heading_mode, 1);
    const double bug = std::fmod(std::round(MagneticHeading()) + 90, 360);
    bridge_->SetHeadingBug(bug);
    bridge_->SetSpeedUp(flightgear::kMostSpeedUp);
    // The 172 turns at about 3 degrees a second: 90 degrees and rolling out within a minute and
    // a half of simulated time.
    const Sample turned = FrameAfter(engaged, 90);
    bridge_->SetSpeedUp(1);
    EXPECT_NEAR(HeadingDifference(MagneticHeading(), bug), 0, 5);
    // Altitude hold keeps the altitude it had when it came on.
    EXPECT_NEAR(turned.altitude_ft, engaged.altitude_ft, 200);
}

}  // namespace
