// A flight whose FlightGear stops going on with another one: the flight's time continues from the
// last frame of the one gone, the new autopilot gets the unit's heading bug, and the files through
// which scripts/flightgear.sh is asked for the new FlightGear say where the aircraft was and take
// its answer, or why none comes.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "panelhost/flightgear/bridge.h"
#include "panelhost/flightgear/flightgear_aircraft.h"
#include "panelhost/flightgear/restart_files.h"
#include "tests/flightgear/fake_flightgear.h"
#include "tests/support/case_name.h"
#include "tests/support/work_dir.h"

namespace {

namespace fs = std::filesystem;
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

std::string ReadLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// Answers lost.txt as scripts/flightgear.sh does: each time it appears, with the next answer,
// written beside and renamed into place. Keeps each lost.txt it answered in `asked`, whole once
// the answerer has ended.
class Answerer {
public:
    Answerer(fs::path dir, std::vector<std::string> answers, std::vector<std::string>& asked)
        : thread_([this, dir, answers, &asked] {
              for (const std::string& answer : answers) {
                  while (!stop_ && !fs::exists(dir / flightgear::kLostFileName)) {
                      std::this_thread::sleep_for(milliseconds(20));
                  }
                  if (stop_) return;
                  asked.push_back(ReadLine(dir / flightgear::kLostFileName));
                  fs::remove(dir / flightgear::kLostFileName);
                  std::ofstream(dir / "answer.part") << answer << "\n";
                  fs::rename(dir / "answer.part", dir / flightgear::kRestartedFileName);
              }
          }) {}
    ~Answerer() {
        stop_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

TEST(RestartFiles, TheAnsweredFlightGearIsSetUpAtTheFlightsRate) {
    WorkDir dir;
    FakeFlightGear second;
    FramePump frames(second.endpoint(), 20, 10);
    std::ostringstream out;
    flightgear::RestartFiles restarter(dir.path(), 8, out, milliseconds(5000), kRestartTimes);
    std::optional<Bridge> bridge;
    std::vector<std::string> asked;
    {
        Answerer answerer(dir.path(), {second.endpoint().text()}, asked);
        bridge = restarter.Restart(FrameAt(110, 47.25),
                                   "FlightGear sent no frame for 30.0 s at simulated time 110.0 s");
    }
    ASSERT_TRUE(bridge) << out.str();
    bridge->Get(flightgear::kSimTimeProperty);   // the sets before it have been read
    EXPECT_EQ(asked, std::vector<std::string>{"47.250000 -122.300000 95.0"});
    EXPECT_EQ(second.Property("/sim/speed-up"), "8");
    EXPECT_EQ(second.Property("/controls/flight/flaps"), "0");
    EXPECT_EQ(second.Scripts().size(), 1u) << "the autopilot's buttons pressed once";
    EXPECT_NE(out.str().find("FlightGear sent no frame for 30.0 s at simulated time 110.0 s; "
                             "waiting for another FlightGear where its aircraft was"),
              std::string::npos) << out.str();
    EXPECT_NE(out.str().find("the flight goes on"), std::string::npos) << out.str();
    EXPECT_FALSE(fs::exists(dir.path() / flightgear::kRestartedFileName));
}

struct NoRestartCase {
    const char* name;
    std::vector<std::string> answers;   // "UNREACHABLE": a port where nothing listens
    std::size_t asked;                  // how often lost.txt was answered
    const char* said;
};

void PrintTo(const NoRestartCase& c, std::ostream* os) { *os << c.name; }

class NoRestart : public testing::TestWithParam<NoRestartCase> {};

TEST_P(NoRestart, EndsTheFlightSayingWhy) {
    WorkDir dir;
    std::ostringstream out;
    flightgear::RestartFiles restarter(dir.path(), 8, out, milliseconds(1200), kRestartTimes);
    std::vector<std::string> answers;
    for (const std::string& a : GetParam().answers) {
        // Port 1 of the loopback address: nothing listens there.
        answers.push_back(a == "UNREACHABLE" ? "127.0.0.1:1" : a);
    }
    std::vector<std::string> asked;
    {
        Answerer answerer(dir.path(), answers, asked);
        EXPECT_FALSE(restarter.Restart(FrameAt(110, 47.25), "FlightGear closed its property server"));
    }
    EXPECT_EQ(asked.size(), GetParam().asked);
    EXPECT_NE(out.str().find(GetParam().said), std::string::npos) << out.str();
}

const NoRestartCase kNoRestarts[] = {
    {"NoneAnswered", {}, 0, "no FlightGear started again within 1 s"},
    {"GivenUp", {"none: three FlightGears stopped"}, 1,
     "no FlightGear started again: none: three FlightGears stopped"},
    {"UnreachableThenGivenUp", {"UNREACHABLE", "none: it did not start"}, 2,
     "the FlightGear started again on 127.0.0.1:1 cannot be flown: FlightGear is not listening"},
};

INSTANTIATE_TEST_SUITE_P(Answers, NoRestart, testing::ValuesIn(kNoRestarts), CaseName());

}  // namespace
