// `panelhost window --flightgear` against FlightGear itself, started by fgbridge launch: the
// window opens on FlightGear's own X display, the pilot's keys engage AUTO and HOLD, and the
// time keys set FlightGear's rate and freeze it. FlightGear's properties are read here over its
// property server, beside the window's link.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "panelhost/flightgear/endpoint.h"
#include "panelhost/flightgear/properties.h"
#include "panelhost/flightgear/property_client.h"
#include "tests/support/environment_text.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A shell command's standard output.
std::string Output(const std::string& command) {
    std::string out;
    // A command that cannot be started reads as no output, the same as one that prints nothing;
    // the status pclose returns is dropped, and only standard output is caught.
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    pclose(pipe);
    return out;
}

class FlightGearWindow : public testing::Test {
protected:
    void SetUp() override {
        // Both variables are needed: the port for the property server here and for the window's
        // link, the display for the window and for xdotool.
        ASSERT_FALSE(EnvironmentText("FLIGHTGEAR_PORT").empty() || EnvironmentText("FLIGHTGEAR_DISPLAY").empty())
            << "run by fgbridge launch, which starts FlightGear";
        const std::optional<flightgear::Endpoint> endpoint =
            flightgear::ParseEndpoint(EnvironmentText("FLIGHTGEAR_PORT"));
        ASSERT_TRUE(endpoint);
        properties_.emplace(flightgear::PropertyClient::Connect(endpoint->host, endpoint->port, 5s,
                                                                30s));
        // The folder is named by this process's id and emptied first, so a stats.txt left by an
        // earlier run cannot pass for this one's.
        work_ = fs::temp_directory_path() / ("fg-window-" + std::to_string(getpid()));
        fs::remove_all(work_);
        fs::create_directories(work_);
    }
    // Runs even after a failed ASSERT in the test body, so the folder never outlives the test.
    void TearDown() override { fs::remove_all(work_); }

    double Property(std::string_view path) {
        return flightgear::ParseValue(properties_->Get(path));
    }

    // Waits up to `seconds` of the wall clock for `holds`.
    static bool Within(double seconds, const std::function<bool()>& holds) {
        // Polls every 250 ms and checks once more after the deadline, so a condition that turns
        // true during the last sleep still counts; Within(10, ...) asks about 41 times.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            if (holds()) return true;
            std::this_thread::sleep_for(250ms);
        }
        return holds();
    }

    std::string X(const std::string& command) {
        // DISPLAY is exported inside the shell line, so xdotool talks to FlightGear's X server
        // while this process's own environment is left as it was.
        return Output("export DISPLAY=" + EnvironmentText("FLIGHTGEAR_DISPLAY") + "; " + command);
    }

    std::optional<flightgear::PropertyClient> properties_;
    fs::path work_;
};

TEST_F(FlightGearWindow, KeysSetTheHeadingBugAndFlightGearsRateAndPause) {
    const fs::path stats = work_ / "stats.txt";
    const fs::path errors = work_ / "errors.txt";
    // With exec the shell becomes panelhost, so the pid posix_spawn returns (env, then sh, then
    // panelhost) is the window's own: xdotool finds its window by it, and killing it kills the
    // window.
    const std::string command = "exec " + EnvironmentText("FLIGHTGEAR_PANELHOST") + " window '" +
                                EnvironmentText("FLIGHTGEAR_PLAN") + "' --flightgear 127.0.0.1:" +
                                EnvironmentText("FLIGHTGEAR_PORT") + " --dir '" + work_.string() +
                                "' --stats >'" + stats.string() + "' 2>'" + errors.string() + "'";
    const std::string display = "DISPLAY=" + EnvironmentText("FLIGHTGEAR_DISPLAY");
    // env sets DISPLAY for the child alone; the rest of the environment is passed on through
    // environ.
    const char* argv[] = {"/usr/bin/env", display.c_str(), "sh", "-c", command.c_str(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    // Whatever fails below, the window does not outlive the test.
    struct Reaper {
        pid_t pid;
        ~Reaper() {
            // kill succeeding means the process was still there; waitpid then reaps it so no
            // zombie is left behind.
            if (pid > 0 && kill(pid, SIGKILL) == 0) waitpid(pid, nullptr, 0);
        }
    } reaper{pid};
    // --sync waits until a visible window of that pid appears, and timeout caps the wait at 60 s;
    // xdotool prints window ids one per line, and the first is taken.
    const std::string window = X("timeout 60 xdotool search --sync --onlyvisible --pid " +
                                 std::to_string(pid));
    ASSERT_FALSE(window.empty()) << "no window opened";
    const std::string id = window.substr(0, window.find('\n'));
    auto keys = [&](const std::string& names) {
        // Focus first, since xdotool key sends to the focused window; the 150 ms between keys
        // gives the window time to handle each one.
        X("xdotool windowfocus --sync " + id + "; xdotool key --delay 150 " + names);
    };

    // AUTO and HOLD: the unit steers FlightGear's autopilot to the plan's second waypoint.
    keys("a h");
    std::this_thread::sleep_for(3s);

    // Faster twice: FlightGear flies at 4x; slower once: 2x.
    keys("bracketright bracketright");
    // The rate reaches FlightGear through the window's link, not at once, so it is polled: 1
    // doubled twice is 4, and halved once is 2.
    EXPECT_TRUE(Within(10, [&] { return Property("/sim/speed-up") == 4; }))
        << "speed-up " << Property("/sim/speed-up");
    keys("bracketleft");
    EXPECT_TRUE(Within(10, [&] { return Property("/sim/speed-up") == 2; }))
        << "speed-up " << Property("/sim/speed-up");

    // Paused, FlightGear's clock stands; going on, it runs again.
    keys("space");
    // ASSERT, because the frozen-clock check below means nothing unless FlightGear is really
    // paused.
    ASSERT_TRUE(Within(10, [&] { return Property("/sim/freeze/master") == 1; }));
    const double frozen_s = Property(flightgear::kSimTimeProperty);
    std::this_thread::sleep_for(3s);
    // Exact equality: a clock that stands reads the same printed value after 3 s of wall clock.
    EXPECT_EQ(Property(flightgear::kSimTimeProperty), frozen_s);
    keys("space");
    EXPECT_TRUE(Within(10, [&] { return Property(flightgear::kSimTimeProperty) > frozen_s + 1; }));

    keys("Escape");
    int status = -1;
    // waitpid with WNOHANG returns the pid only once the window has exited, and fills status at
    // that point.
    ASSERT_TRUE(Within(30, [&] { return waitpid(pid, &status, WNOHANG) == pid; }))
        << "the window did not end at Escape";
    // The process is already reaped, so the Reaper must not kill this pid again.
    reaper.pid = 0;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

    std::ifstream in(stats);
    std::string name;
    double value = 0;
    std::optional<double> cycles, heading_bug;
    // Each line is read as a name and a number, and the rest of the line is skipped; reading stops
    // at the first line whose second word is not a number, and a repeated name keeps its last
    // value.
    while (in >> name >> value) {
        if (name == "cycles") cycles = value;
        if (name == "heading_bug") heading_bug = value;
        in.ignore(1 << 20, '\n');
    }
    // The window's error output is read only to explain a failure below.
    std::ifstream error_text(errors);
    std::stringstream error_lines;
    error_lines << error_text.rdbuf();
    ASSERT_TRUE(cycles && heading_bug) << "the window's statistics name no cycles or heading bug; "
                                       << error_lines.str();
    EXPECT_GT(*cycles, 0);
    // The bug FlightGear holds after the window ends must be the last one the window reported,
    // which shows the unit's setting reached FlightGear.
    EXPECT_EQ(Property(flightgear::kHeadingBugProperty), *heading_bug);
}

}  // namespace
