// What panelhost needs to start FlightGear itself: fgfs's command line (the ports of one endpoint,
// the stream's protocol and rate, the pilot's wind, the headless drawing), the wind as a pilot
// writes it, and the processes it starts, each ended by its id on every way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "panelhost/flightgear/child_process.h"
#include "panelhost/flightgear/fgfs_command.h"
#include "panelhost/flightgear/navigation_cache.h"
#include "tests/support/work_dir.h"

namespace flightgear {
namespace {

ChildCommand Program(std::vector<std::string> argv) {
    ChildCommand command;
    command.argv = std::move(argv);
    return command;
}

bool Has(const std::vector<std::string>& args, const std::string& word) {
    return std::find(args.begin(), args.end(), word) != args.end();
}

TEST(FgfsCommand, OneEndpointsPortsTheStreamAndThePilotsChoices) {
    FgfsLaunch launch;
    launch.settings.aircraft = "qorjet";
    launch.settings.altitude_ft = 35000;
    launch.settings.airspeed_kt = 264;
    launch.settings.wind = Wind{270, 80};
    launch.start = {47.4495, -122.3088, 12.5};
    launch.port = 5401;
    launch.data_dir = "/session/data";
    launch.aircraft_dir = "/own/aircraft";
    const std::vector<std::string> args = FgfsArguments(launch);
    for (const char* word :
         {"--aircraft=qorjet", "--fg-aircraft=/own/aircraft", "--in-air", "--altitude=35000",
          "--vc=264", "--lat=47.4495", "--lon=-122.3088", "--heading=12.5", "--wind=270@80",
          "--props=socket,bi,60,127.0.0.1,5401,tcp", "--httpd=127.0.0.1:5402",
          "--generic=socket,out,60,127.0.0.1,5403,udp,qor-ins-bridge", "--data=/session/data",
          "--geometry=1024x768"}) {
        EXPECT_TRUE(Has(args, word)) << word;
    }
    EXPECT_FALSE(Has(args, "--prop:bool:/sim/rendering/draw-mask/terrain=false"));

    launch.settings.wind.reset();
    launch.settings.headless = true;
    const std::vector<std::string> headless = FgfsArguments(launch);
    EXPECT_TRUE(Has(headless, "--geometry=320x240"));
    EXPECT_TRUE(Has(headless, "--prop:bool:/sim/rendering/draw-mask/terrain=false"));
    EXPECT_TRUE(Has(headless, "--prop:double:/sim/frame-rate-throttle-hz=30"));
    EXPECT_TRUE(std::none_of(headless.begin(), headless.end(),
                             [](const std::string& w) { return w.rfind("--wind", 0) == 0; }));

    launch.settings.headless = false;
    launch.settings.window = {930, 697, 0, 0};
    const std::vector<std::string> beside = FgfsArguments(launch);
    EXPECT_TRUE(Has(beside, "--geometry=930x697"));
    EXPECT_TRUE(std::none_of(beside.begin(), beside.end(), [](const std::string& w) {
        return w.find("frame-rate-throttle") != std::string::npos;
    })) << "a pilot's FlightGear draws as fast as it can";
    EXPECT_TRUE(Has(beside, "--prop:int:/sim/rendering/camera-group/camera/window/x=0"));
    EXPECT_TRUE(Has(beside, "--prop:int:/sim/rendering/camera-group/camera/window/width=930"));
}

TEST(FgfsCommand, WindAsAPilotWritesIt) {
    const std::optional<Wind> wind = ParseWind("270@80");
    ASSERT_TRUE(wind);
    EXPECT_EQ(wind->from_deg, 270);
    EXPECT_EQ(wind->kt, 80);
    for (const char* bad : {"270", "270/80", "@80", "270@", "400@80", "270@-5", "270@80kt"}) {
        EXPECT_FALSE(ParseWind(bad)) << bad;
    }
}

// A process that has ended but is not yet reaped by whoever inherited it counts as ended.
bool Alive(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    const std::size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

// Waits up to 10 s for a process that is not ours to be gone.
bool GoneSoon(pid_t pid) {
    for (int i = 0; i < 200 && Alive(pid); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return !Alive(pid);
}

// FlightGear's navigation cache, built in one home, is kept, and copied into the next: only
// FlightGear's caches, only when the kept one is missing or differs, and never one that
// FlightGear is writing.
TEST(NavigationCache, KeptFromOneHomeAndBroughtIntoTheNext) {
    const WorkDir dir;
    namespace fs = std::filesystem;
    fs::create_directories("first-home");
    dir.Write("first-home/navdata_2020_3.cache", "built once");
    dir.Write("first-home/autosave_2020_3.xml", "not a cache");
    EXPECT_EQ(KeepNavigationCache("first-home", "cache"), 1);
    EXPECT_EQ(dir.Read("cache/navdata_2020_3.cache"), "built once");
    EXPECT_FALSE(dir.Exists("cache/autosave_2020_3.xml"));
    EXPECT_EQ(KeepNavigationCache("first-home", "cache"), 0) << "the same size is kept as it is";

    fs::create_directories("second-home");
    EXPECT_EQ(BringNavigationCache("cache", "second-home"), 1);
    EXPECT_EQ(dir.Read("second-home/navdata_2020_3.cache"), "built once");

    // Rebuilt after FlightGear's files changed: kept anew, unless a write is under way.
    dir.Write("second-home/navdata_2020_3.cache", "built again, longer");
    dir.Write("second-home/navdata_2020_3.cache-journal", "");
    EXPECT_EQ(KeepNavigationCache("second-home", "cache"), 0);
    EXPECT_EQ(dir.Read("cache/navdata_2020_3.cache"), "built once");
    fs::remove("second-home/navdata_2020_3.cache-journal");
    EXPECT_EQ(KeepNavigationCache("second-home", "cache"), 1);
    EXPECT_EQ(dir.Read("cache/navdata_2020_3.cache"), "built again, longer");
    EXPECT_EQ(std::distance(fs::directory_iterator("cache"), fs::directory_iterator{}), 1)
        << "no part file is left";

    EXPECT_EQ(BringNavigationCache("no-such-cache", "second-home"), 0);
}

TEST(ChildProcess, ExitStatusAndAProgramThatCannotStart) {
    ChildProcess three = ChildProcess::Start(Program({"sh", "-c", "exit 3"}));
    EXPECT_EQ(three.Wait(), 3);
    EXPECT_FALSE(three.Running());
    try {
        ChildProcess::Start(Program({"no-such-program-here"}));
        FAIL() << "started";
    } catch (const LaunchError& e) {
        EXPECT_STREQ(e.what(), "no-such-program-here is not installed (not on PATH)");
    }
}

TEST(ChildProcess, EndsOneThatIgnoresItsSignalOrIsStopped) {
    const WorkDir dir;
    ChildCommand stubborn = Program({"sh", "-c", "trap '' TERM; while :; do sleep 1; done"});
    stubborn.log = dir.path() / "stubborn.log";
    ChildProcess ignoring = ChildProcess::Start(stubborn);
    ChildProcess stopped = ChildProcess::Start(Program({"sleep", "60"}));
    ASSERT_EQ(kill(stopped.pid(), SIGSTOP), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto start = std::chrono::steady_clock::now();
    ignoring.End(std::chrono::milliseconds(300));
    stopped.End(std::chrono::seconds(5));
    EXPECT_FALSE(ignoring.Running());
    EXPECT_FALSE(stopped.Running());
    // The stopped one took its end signal once continued: no wait for the grace.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
}

// A process that started children and is then ended by SIGTERM or SIGINT, or killed outright,
// leaves none of them: the first two end them by their ids, the kernel the last.
TEST(ChildProcess, ChildrenEndWithTheProgramThatStartedThem) {
    for (const int signal_number : {SIGTERM, SIGINT, SIGKILL}) {
        int pids[2];
        ASSERT_EQ(pipe(pids), 0);
        const pid_t program = fork();
        ASSERT_GE(program, 0);
        if (program == 0) {
            close(pids[0]);
            const ChildCommand ignoring = Program({"sh", "-c", "trap '' INT; exec sleep 60"});
            ChildProcess a = ChildProcess::Start(Program({"sleep", "60"}));
            ChildProcess b = ChildProcess::Start(ignoring);
            const pid_t started[2] = {a.pid(), b.pid()};
            (void)!write(pids[1], started, sizeof started);
            close(pids[1]);
            pause();
            _exit(0);
        }
        close(pids[1]);
        pid_t started[2] = {0, 0};
        ASSERT_EQ(read(pids[0], started, sizeof started), static_cast<ssize_t>(sizeof started));
        close(pids[0]);
        ASSERT_TRUE(Alive(started[0]) && Alive(started[1]));
        kill(program, signal_number);
        int status = 0;
        ASSERT_EQ(waitpid(program, &status, 0), program);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), signal_number);
        EXPECT_TRUE(GoneSoon(started[0])) << "signal " << signal_number;
        EXPECT_TRUE(GoneSoon(started[1])) << "signal " << signal_number;
    }
}

}  // namespace
}  // namespace flightgear
