// A flight whose FlightGear stops going on with another one: the flight's time continues from the
// last frame of the one gone, and the new autopilot gets the unit's heading bug. (panelhost's own
// restart of a FlightGear it started: tests/flightgear/restart-flight.sh, against FlightGear.)
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "panelhost/flightgear/bridge.h"
#include "panelhost/flightgear/flightgear_aircraft.h"
#include "tests/flightgear/fake_flightgear.h"

namespace {

using flightgear::Bridge;
using flightgear::FlightGearAircraft;
using flightgear::Sample;
using std::chrono::milliseconds;

// As quick as the other tests of the fake, with time for a restarted FlightGear to fly.
constexpr flightgear::BridgeTimes kRestartTimes{milliseconds(2000), milliseconds(400),
                                               milliseconds(2000)};

Sample FrameAt(double sim_time_s, double latitude_deg) {
    Sample frame;
    frame.sim_time_s = sim_time_s;
    frame.latitude_deg = latitude_deg;
    frame.longitude_deg = -122.3;
    frame.heading_true_deg = 95;
    return frame;
}

void Send(const flightgear::Endpoint& to, const Sample& frame) {
    FakeFlightGear::SendFrame(to.stream_port(), FrameLine(frame));
    // The datagram arrives before the aircraft looks.
    std::this_thread::sleep_for(milliseconds(30));
}

// Sends the restarted FlightGear's frames, `step_s` simulated seconds apart, until it ends.
class FramePump {
public:
    FramePump(flightgear::Endpoint to, double start_s, double step_s)
        : thread_([this, to, start_s, step_s] {
              for (double t = start_s; !stop_; t += step_s) {
                  FakeFlightGear::SendFrame(to.stream_port(), FrameLine(FrameAt(t, 48)));
                  std::this_thread::sleep_for(milliseconds(20));
              }
          }) {}
    ~FramePump() {
        stop_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Hands over a bridge to `next` (its first frame at `first_s`), or none, and keeps what it was
// told.
class HandOver : public flightgear::Restarter {
public:
    HandOver(FakeFlightGear* next, double first_s) : next_(next), first_s_(first_s) {}

    std::optional<Bridge> Restart(const Sample& last, const std::string& why) override {
        lasts.push_back(last);
        whys.push_back(why);
        if (!next_) return std::nullopt;
        Bridge bridge = Bridge::Connect(next_->endpoint(), kRestartTimes);
        Send(next_->endpoint(), FrameAt(first_s_, 48));
        return bridge;
    }

    std::vector<Sample> lasts;
    std::vector<std::string> whys;

private:
    FakeFlightGear* next_;
    double first_s_;
};

TEST(FlightGearRestart, TheFlightGoesOnFromTheLastFrameWithTheNewFlightGear) {
    FakeFlightGear first, second;
    Bridge bridge = Bridge::Connect(first.endpoint(), kRestartTimes);
    Send(first.endpoint(), FrameAt(100, 47));
    HandOver restarter(&second, 50);
    FlightGearAircraft aircraft(bridge, &restarter);
    aircraft.Follow(120, 0);
    Send(first.endpoint(), FrameAt(110, 47.1));
    ASSERT_EQ(aircraft.WaitFor(10), std::nullopt);

    // The first one's frames stop: the second takes over at the flight's 10 s, its own 50 s.
    std::thread later([&] {
        std::this_thread::sleep_for(milliseconds(700));
        Send(second.endpoint(), FrameAt(51.5, 48.2));
    });
    EXPECT_EQ(aircraft.WaitFor(11), std::nullopt);
    later.join();
    ASSERT_EQ(restarter.lasts.size(), 1u);
    EXPECT_EQ(restarter.lasts[0].latitude_deg, 47.1);
    EXPECT_NE(restarter.whys[0].find("sent no frame"), std::string::npos) << restarter.whys[0];
    EXPECT_DOUBLE_EQ(aircraft.start_s(), 40);
    EXPECT_EQ(aircraft.State().position.lat_deg, 48.2);

    // The same heading bug as before the restart is owed to the new autopilot. A set is
    // answered by nothing: the fake stores it once it has read it.
    aircraft.Follow(120, 0);
    const auto give_up = std::chrono::steady_clock::now() + milliseconds(2000);
    std::string bug;
    while ((bug = second.Property(std::string(flightgear::kHeadingBugProperty))) != "120" &&
           std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(milliseconds(10));
    }
    EXPECT_EQ(bug, "120");
}

TEST(FlightGearRestart, NoneComingEndsTheFlightWithWhyTheFirstWent) {
    FakeFlightGear first;
    Bridge bridge = Bridge::Connect(first.endpoint(), kRestartTimes);
    Send(first.endpoint(), FrameAt(100, 47));
    HandOver restarter(nullptr, 0);
    FlightGearAircraft aircraft(bridge, &restarter);
    const std::optional<std::string> lost = aircraft.WaitFor(5);
    ASSERT_TRUE(lost);
    EXPECT_NE(lost->find("sent no frame"), std::string::npos) << *lost;
    EXPECT_EQ(restarter.lasts.size(), 1u);
}

}  // namespace
