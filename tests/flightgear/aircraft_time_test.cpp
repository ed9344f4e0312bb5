// FlightGear's time as the window takes it, from a FlightGear of the tests' own: the simulated
// seconds flown between two looks, frames without a time and a FlightGear set back counting for
// nothing, and a FlightGear whose frames stop named as gone.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <thread>

#include "panelhost/flightgear/bridge.h"
#include "panelhost/flightgear/flightgear_aircraft.h"
#include "tests/flightgear/fake_flightgear.h"

namespace {

using flightgear::Bridge;
using flightgear::FlightGearAircraft;
using std::chrono::milliseconds;


void SendAt(const Bridge& bridge, double sim_time_s) {
    flightgear::Sample frame;
    frame.sim_time_s = sim_time_s;
    frame.latitude_deg = 47.4;
    frame.longitude_deg = -122.3;
    FakeFlightGear::SendFrame(bridge.stream_port(), FrameLine(frame));
    // The datagram arrives before the aircraft looks.
    std::this_thread::sleep_for(milliseconds(30));
}

TEST(FlightGearTime, TheSecondsFlownBetweenLooksAndNothingForTimeNotFlown) {
    FakeFlightGear fg;
    Bridge bridge = Bridge::Connect(fg.endpoint(), kQuickBridgeTimes);
    SendAt(bridge, 100);
    FlightGearAircraft aircraft(bridge);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Look {
        std::vector<double> frames;   // the frames' times since the last look
        double flown_s;
    };
    const Look looks[] = {
        {{100.5, 101.25}, 1.25},   // every frame since the last look counts
        {{}, 0},                   // no frame: no time
        {{nan}, 0},                // a frame without a time says nothing of how far
        {{102}, 0.75},             // from the last frame with a time
        {{90}, 0},                 // set back: nothing owed
        {{101}, 0},                // nor until it has caught up
        {{103.5}, 1.5},
    };
    for (const Look& look : looks) {
        for (double t : look.frames) SendAt(bridge, t);
        EXPECT_DOUBLE_EQ(aircraft.TakeFrames(), look.flown_s)
            << "after frames " << testing::PrintToString(look.frames);
    }
    EXPECT_FALSE(aircraft.lost());
}

TEST(FlightGearTime, FramesStoppingAreNamedAndOweNothingMore) {
    FakeFlightGear fg;
    Bridge bridge = Bridge::Connect(fg.endpoint(), kQuickBridgeTimes);
    SendAt(bridge, 50);
    FlightGearAircraft aircraft(bridge);
    EXPECT_EQ(aircraft.TakeFrames(), 0);
    std::this_thread::sleep_for(milliseconds(600));   // longer than kQuickBridgeTimes.answer
    EXPECT_EQ(aircraft.TakeFrames(), 0);
    ASSERT_TRUE(aircraft.lost());
    EXPECT_NE(aircraft.lost()->find("sent no frame"), std::string::npos) << *aircraft.lost();
    SendAt(bridge, 60);
    EXPECT_EQ(aircraft.TakeFrames(), 0);
}

}  // namespace
