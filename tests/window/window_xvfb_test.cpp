// `panelhost window` on a real X server (Xvfb, started here on a display of its own) driven by
// real input events from xdotool: a waypoint keyed on the face and the keyboard, compared pixel
// for pixel with the host's own drawing; WPT INC held down, at 1x and 64x; a recorded session
// replayed; the clicks heard; the window resized, and a scale too large for the screen; clicks
// while paused; the strip's message fading, the title, the PLAN key without a plan, numbered
// pictures; Escape; no display at all. The window plays its clicks into SDL's "dummy" audio
// driver, silent, unless a test asks for another.
#include <gtest/gtest.h>

#include <png.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "fssound/wave_file.h"
#include "panel/face_table.h"
#include "tests/support/case_name.h"
#include "tests/support/skip_or_fail.h"
#include "tests/support/file_bytes.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

bool OnPath(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
    const unsigned char* at(int x, int y) const { return &rgba[4 * (y * width + x)]; }
};

Image ReadPng(const fs::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    Image image;
    if (png_image_begin_read_from_file(&png, file.c_str()) == 0) return image;
    png.format = PNG_FORMAT_RGBA;
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr) == 0) return {};
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    return image;
}

// A process started with fork and exec; killed when still running at the end.
class Child {
public:
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& env,
          const fs::path& output) {
        pid_ = fork();
        if (pid_ == 0) {
            for (const std::string& setting : env) putenv(const_cast<char*>(setting.c_str()));
            if (!output.empty()) {
                freopen(output.c_str(), "w", stdout);
                freopen((output.string() + ".err").c_str(), "w", stderr);
            }
            std::vector<char*> args;
            for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
            args.push_back(nullptr);
            execvp(args[0], args.data());
            _exit(127);
        }
    }
    // Asked to end first (Xvfb then removes its lock and socket), killed if it does not.
    ~Child() {
        if (pid_ <= 0 || status_) return;
        kill(pid_, SIGTERM);
        if (Wait(2s) < 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The exit status, or -1 when it is still running after `limit`.
    int Wait(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!status_) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            } else if (std::chrono::steady_clock::now() > end) {
                return -1;
            } else {
                std::this_thread::sleep_for(20ms);
            }
        }
        return *status_;
    }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// One Xvfb for the suite, on the first display number that is free.
class XServer {
public:
    XServer() {
        for (int number = 71; number < 120 && !server_; ++number) {
            if (fs::exists("/tmp/.X" + std::to_string(number) + "-lock") ||
                fs::exists("/tmp/.X11-unix/X" + std::to_string(number))) {
                continue;
            }
            display_ = ":" + std::to_string(number);
            server_ = std::make_unique<Child>(
                std::vector<std::string>{"Xvfb", display_, "-screen", "0", "1600x1200x24",
                                         "-nolisten", "tcp"},
                std::vector<std::string>{}, fs::path("/dev/null"));
            const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(number);
            for (int i = 0; i < 100 && !fs::exists(socket); ++i) std::this_thread::sleep_for(50ms);
            if (!fs::exists(socket)) server_.reset();
        }
    }
    bool running() const { return server_ != nullptr; }
    const std::string& display() const { return display_; }

    // Runs an X client command (xdotool ...) on this display; its output.
    std::string Run(const std::string& command) const {
        const std::string line = "DISPLAY=" + display_ + " " + command + " 2>/dev/null";
        std::string output;
        if (FILE* pipe = popen(line.c_str(), "r")) {
            char buffer[256];
            while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
            pclose(pipe);
        }
        return output;
    }

private:
    std::string display_;
    std::unique_ptr<Child> server_;
};

XServer* g_server = nullptr;

class WindowTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (OnPath("Xvfb") && OnPath("xdotool")) g_server = new XServer();
    }
    static void TearDownTestSuite() {
        delete g_server;
        g_server = nullptr;
    }

    void SetUp() override {
        if (g_server == nullptr || !g_server->running()) {
            SKIP_OR_FAIL_IN_CI("Xvfb and xdotool are needed (Debian: xvfb xdotool)");
        }
        dir_ = fs::temp_directory_path() /
               ("window-test-" + std::to_string(getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Starts the window and waits until it is mapped; its X window id. `env` comes after the
    // display and the audio driver, so it may set another driver.
    std::string Open(std::vector<std::string> args, const std::vector<std::string>& env = {}) {
        std::vector<std::string> argv = {PANELHOST_PATH, "window", "--dir", dir_.string(),
                                         "--stats"};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<std::string> settings = {"DISPLAY=" + g_server->display(),
                                             "SDL_AUDIODRIVER=dummy"};
        settings.insert(settings.end(), env.begin(), env.end());
        window_ = std::make_unique<Child>(argv, settings, dir_ / "stdout.txt");
        std::string id = g_server->Run("timeout 10 xdotool search --sync --onlyvisible --pid " +
                                       std::to_string(window_->pid()) + " --name 'QOR INS'");
        id = id.substr(0, id.find('\n'));
        if (!id.empty()) g_server->Run("xdotool windowfocus --sync " + id);
        return id;
    }
    void Click(const std::string& window, const char* control, int scale) {
        for (const FaceMouseArea& area : FACE_MOUSE_AREAS) {
            if (std::string(area.control) != control) continue;
            const int x = (area.box.x + area.box.width / 2) * scale;
            const int y = (area.box.y + area.box.height / 2) * scale;
            g_server->Run("xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
                          std::to_string(y) + " click 1");
        }
    }
    void Keys(const std::string& keys) { g_server->Run("xdotool key --delay 80 " + keys); }
    std::string Stdout() const { return FileText(dir_ / "stdout.txt"); }

    // Saves the window's pixels with F12 and reads them back: the window writes a new
    // numbered picture each time, window-001.png first.
    Image Screenshot() {
        char name[32];
        std::snprintf(name, sizeof name, "window-%03d.png", ++pictures_);
        Keys("F12");
        // Up to 10 s: a sanitizer build writes a 2x picture slowly.
        for (int i = 0; i < 330 && !fs::exists(dir_ / name); ++i) {
            std::this_thread::sleep_for(30ms);
        }
        return ReadPng(dir_ / name);
    }
    std::string WindowName(const std::string& window) const {
        const std::string name = g_server->Run("xdotool getwindowname " + window);
        return name.substr(0, name.find('\n'));
    }
    // The window's lines on stdout that start with `word`, the word taken off.
    std::vector<std::string> StdoutLines(const std::string& word) const {
        std::istringstream lines(Stdout());
        std::vector<std::string> found;
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with(word + " ")) found.push_back(line.substr(word.size() + 1));
        }
        return found;
    }

    fs::path dir_;
    std::unique_ptr<Child> window_;
    int pictures_ = 0;
};

struct ScaleCase {
    const char* name;
    int scale;
};

class KeyedWaypoint : public WindowTest, public testing::WithParamInterface<ScaleCase> {};

// N 47°26.98' W 122°18.50' keyed at TO waypoint 1 over the sample route: SET and INSERT on the
// face with the mouse, the hemispheres and digits on the keyboard.
TEST_P(KeyedWaypoint, ShowsWhatTheHostDrawsAndIsStored) {
    const int scale = GetParam().scale;
    const std::string window = Open({SAMPLE_PLAN, "--scale", std::to_string(scale), "--rate", "16"});
    ASSERT_FALSE(window.empty()) << FileText(dir_ / "stdout.txt.err");
    std::this_thread::sleep_for(300ms);
    Click(window, "SET", scale);
    Keys("2 4 7 2 6 9 8 4 1 2 2 1 8 5 0");
    Click(window, "INSERT", scale);
    std::this_thread::sleep_for(300ms);
    const Image shown = Screenshot();
    ASSERT_EQ(shown.width, 670 * scale);

    // The host draws the same presses in a scenario of its own.
    std::ofstream scenario(dir_ / "keyed.scn");
    scenario << "set main 1\ntick\n";
    for (const char* key : {"SET", "2", "4", "7", "2", "6", "9", "8", "4", "1", "2", "2", "1",
                            "8", "5", "0", "INSERT"}) {
        scenario << "click " << key << "\ntick 6\n";
    }
    scenario << "tick 18\nsnapshot host.png\n";
    scenario.close();
    const std::string run = Quoted(PANELHOST_PATH) + " run --dir " + Quoted(dir_.string() + "/host") +
                            " " + Quoted((dir_ / "keyed.scn").string()) + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(run.c_str()), 0);
    const Image drawn = ReadPng(dir_ / "host" / "host.png");
    ASSERT_EQ(drawn.width, 350);

    int compared = 0;
    for (const FaceElement& element : FACE_ELEMENTS) {
        if (element.kind != ELEMENT_STRING) continue;
        int differing = 0;
        for (int y = element.position.y; y < element.position.y + element.size.height; ++y) {
            for (int x = element.position.x; x < element.position.x + element.size.width; ++x) {
                const unsigned char* want = drawn.at(x, y);
                for (int dy = 0; dy < scale; ++dy) {
                    for (int dx = 0; dx < scale; ++dx) {
                        const unsigned char* got = shown.at(x * scale + dx, y * scale + dy);
                        differing += got[0] != want[0] || got[1] != want[1] || got[2] != want[2];
                    }
                }
            }
        }
        EXPECT_EQ(differing, 0) << element.name;
        ++compared;
    }
    EXPECT_EQ(compared, 7);

    Keys("Escape");
    EXPECT_EQ(window_->Wait(5s), 0) << FileText(dir_ / "stdout.txt.err");
    const std::string waypoints = FileText(dir_ / "WAYPOINTS.DAT");
    EXPECT_EQ(waypoints.substr(0, waypoints.find('\n')), "1 0.82815289 2.13468313");
    EXPECT_EQ(std::count(waypoints.begin(), waypoints.end(), '\n'), 13) << waypoints;
    // The crew's files and the screenshot; nothing of the import's left behind.
    EXPECT_FALSE(fs::exists(dir_ / "WPOINTS.TMP"));
}

INSTANTIATE_TEST_SUITE_P(Scales, KeyedWaypoint,
                         testing::Values(ScaleCase{"one", 1}, ScaleCase{"two", 2}), CaseName());

struct HoldCase {
    const char* name;
    const char* press;     // xdotool words that press and hold
    const char* release;
};

class HeldWptInc : public WindowTest, public testing::WithParamInterface<HoldCase> {};

TEST_P(HeldWptInc, StepsAtMostOncePerFiveCycles) {
    const std::string window = Open({"--scale", "1"});
    ASSERT_FALSE(window.empty()) << FileText(dir_ / "stdout.txt.err");
    std::this_thread::sleep_for(300ms);
    for (const FaceMouseArea& area : FACE_MOUSE_AREAS) {
        if (std::string(area.control) == "WPT_INC") {
            g_server->Run("xdotool mousemove --window " + window + " " +
                          std::to_string(area.box.x + 20) + " " + std::to_string(area.box.y + 20));
        }
    }
    g_server->Run(std::string("xdotool ") + GetParam().press);
    std::this_thread::sleep_for(1500ms);
    g_server->Run(std::string("xdotool ") + GetParam().release);
    // The window reads the release within a frame of its sending; the steps must stop there,
    // well before the window closes.
    std::this_thread::sleep_for(1500ms);
    Keys("Escape");
    ASSERT_EQ(window_->Wait(5s), 0) << FileText(dir_ / "stdout.txt.err");

    std::istringstream lines(Stdout());
    std::string word;
    std::vector<std::pair<long, int>> changes;
    long cycles = 0;
    while (lines >> word) {
        if (word == "cycles") lines >> cycles;
        if (word == "to_wpt") {
            long cycle = 0;
            int to = 0;
            lines >> cycle >> to;
            changes.emplace_back(cycle, to);
        }
    }
    // Held at least 1.5 s at 18 cycles a second: 27 cycles or more, so 5 steps or more after
    // waypoint 1. A busy machine may start the release late, so the hold has no upper bound in
    // time; what must hold is that the steps stop once it is read: 1.5 s, some 27 cycles, pass
    // between the release and the window's end, and none of them may step.
    ASSERT_GE(changes.size(), 5u) << Stdout();
    EXPECT_GE(cycles - changes.back().first, 18) << Stdout();
    for (std::size_t i = 1; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].second, changes[i - 1].second + 1);
        if (i > 1) {
            EXPECT_GE(changes[i].first - changes[i - 1].first, 5) << Stdout();
        }
    }
    EXPECT_GT(cycles, 27);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, HeldWptInc,
    testing::Values(HoldCase{"mouse_button", "mousedown 1", "mouseup 1"},
                    HoldCase{"key_i", "keydown i", "keyup i"}),
    CaseName());

// A plan with a waypoint line the import leaves out: the strip names the line, and stderr carries
// no warning (the window read the plan twice, and each reading printed one there).
TEST_F(WindowTest, APlanWithASkippedLineLeavesStderrQuiet) {
    std::ofstream(dir_ / "gaps.PLN")
        << "[flightplan]\n"
           "waypoint.0=ONE, I, N47* 00.00', W122* 00.00', +010000.00,\n"
           "waypoint.1=BAD, I, N47 12.00, W121 48.00, +010000.00,\n"
           "waypoint.2=TWO, I, N47* 12.00', W121* 48.00', +010000.00,\n";
    const std::string window = Open({(dir_ / "gaps.PLN").string(), "--scale", "1"});
    ASSERT_FALSE(window.empty()) << FileText(dir_ / "stdout.txt.err");
    std::this_thread::sleep_for(300ms);
    Keys("Escape");
    ASSERT_EQ(window_->Wait(5s), 0) << FileText(dir_ / "stdout.txt.err");
    const std::string errors = FileText(dir_ / "stdout.txt.err");
    EXPECT_EQ(errors.find("skipped"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("gaps.PLN"), std::string::npos) << errors;
}

class RecordedSession : public WindowTest {
protected:
    // `panelhost run` of a scenario in a directory of its own: the exit status and the output.
    std::pair<int, std::string> Replay(const fs::path& scenario, const std::string& name) {
        const fs::path out = dir_ / (name + ".txt");
        const std::string run = Quoted(PANELHOST_PATH) + " run " + Quoted(scenario.string()) +
                                " >" + Quoted(out.string()) + " 2>&1";
        const int status = std::system(run.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileText(out)};
    }
};

// A session flown by hand (a plan imported, a waypoint keyed, HOLD engaged, WPT INC held while
// the aircraft moves) replays under `panelhost run` with every expectation holding; the same
// recording without its INSERT click does not.
TEST_F(RecordedSession, ReplaysWithEveryExpectationHolding) {
    const fs::path recording = dir_ / "session.scn";
    const std::string window =
        Open({SAMPLE_PLAN, "--scale", "1", "--rate", "16", "--record", recording.string()});
    ASSERT_FALSE(window.empty()) << FileText(dir_ / "stdout.txt.err");
    std::this_thread::sleep_for(300ms);
    Click(window, "SET", 1);
    Keys("2 4 7 2 6 9 8 4 1 2 2 1 8 5 0 Return h a");
    g_server->Run("xdotool keydown i");
    std::this_thread::sleep_for(600ms);
    g_server->Run("xdotool keyup i");
    std::this_thread::sleep_for(500ms);
    Keys("Escape");
    ASSERT_EQ(window_->Wait(5s), 0) << FileText(dir_ / "stdout.txt.err");

    const std::string recorded = FileText(recording);
    for (const char* part : {"write PLAN.PLN", "click PLAN", "click SET", "click INSERT",
                             "click HOLD", "repeat WPT_INC", "expect text left",
                             "expect file WAYPOINTS.DAT"}) {
        EXPECT_NE(recorded.find(part), std::string::npos) << part << " in\n" << recorded;
    }
    const auto [status, output] = Replay(recording, "replay");
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("1 passed, 0 failed"), std::string::npos) << output;

    std::string without_insert = recorded;
    const std::size_t insert = without_insert.find("click INSERT\n");
    ASSERT_NE(insert, std::string::npos);
    without_insert.erase(insert, std::string("click INSERT\n").size());
    std::ofstream(dir_ / "changed.scn") << without_insert;
    const auto [changed_status, changed_output] = Replay(dir_ / "changed.scn", "changed");
    EXPECT_EQ(changed_status, 1) << changed_output;
    EXPECT_NE(changed_output.find("expected"), std::string::npos) << changed_output;
}

// The click's samples as the module carries them (resources/click.wav).
std::vector<std::uint8_t> ClickSamples() {
    const std::string file = FileText(fs::path(RESOURCE_DIR) / "click.wav");
    const auto wave = ReadWave(std::span(reinterpret_cast<const std::uint8_t*>(file.data()),
                                         file.size()));
    return wave ? std::vector<std::uint8_t>(wave->samples.begin(), wave->samples.end())
                : std::vector<std::uint8_t>{};
}

// How often `part` occurs in `whole`, occurrences not overlapping.
int Occurrences(const std::string& whole, const std::vector<std::uint8_t>& part) {
    const std::string_view wanted(reinterpret_cast<const char*>(part.data()), part.size());
    int count = 0;
    for (std::size_t at = whole.find(wanted); at != std::string::npos;
         at = whole.find(wanted, at + wanted.size())) {
        ++count;
    }
    return count;
}

// The selector and the switch click when they move (cdu/mode_keys.cpp): F5 turns the selector
// from WPT to POS, F5 again finds it there and does nothing, m turns the switch from AUTO to
// MAN. The window's sound library plays each click through SDL's audio, and SDL's "disk" driver
// writes what plays to a file, where the click's 1561 samples lie whole, once for each click.
TEST_F(WindowTest, KeysThatMoveTheSelectorAndTheSwitchAreHeard) {
    const fs::path played = dir_ / "audio.raw";
    const std::string window = Open(
        {"--scale", "1"}, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + played.string()});
    ASSERT_FALSE(window.empty()) << FileText(dir_ / "stdout.txt.err");
    std::this_thread::sleep_for(300ms);
    for (const char* key : {"F5", "F5", "m"}) {
        Keys(key);
        std::this_thread::sleep_for(400ms);   // the click lasts 71 ms
    }
    Keys("Escape");
    ASSERT_EQ(window_->Wait(5s), 0) << FileText(dir_ / "stdout.txt.err");

    const std::vector<std::uint8_t> click = ClickSamples();
    ASSERT_EQ(click.size(), 1561u * 2);
    const std::string audio = FileText(played);
    EXPECT_GT(audio.size(), click.size() * 2);
    EXPECT_EQ(Occurrences(audio, click), 2) << audio.size() << " bytes played";
}

// Made larger, the window gives the face the largest whole-number scale that fits and the map
// the rest: the face is the same picture with each pixel a larger square, and a click finds
// its control at the new place.
TEST_F(WindowTest, ResizedTheFaceTakesTheLargestScaleThatFits) {
    const fs::path recording = dir_ / "session.scn";
    const std::string window = Open({SAMPLE_PLAN, "--scale", "1", "--record", recording.string()});
    ASSERT_FALSE(window.empty()) << FileText(dir_ / "stdout.txt.err");
    std::this_thread::sleep_for(300ms);
    Keys("space");   // paused: the face stands still between the two pictures
    std::this_thread::sleep_for(200ms);
    const Image small = Screenshot();
    ASSERT_EQ(small.width, 670);
    // 2x needs 1020 by 712; 3x would need 1530 by 1068.
    g_server->Run("xdotool windowsize --sync " + window + " 1100 720");
    std::this_thread::sleep_for(500ms);
    const Image large = Screenshot();
    ASSERT_EQ(large.width, 1100);
    ASSERT_EQ(large.height, 720);
    int differing = 0;
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 350; ++x) {
            for (int d = 0; d < 4; ++d) {
                const unsigned char* want = small.at(x, y);
                const unsigned char* got = large.at(2 * x + d % 2, 2 * y + d / 2);
                differing += got[0] != want[0] || got[1] != want[1] || got[2] != want[2];
            }
        }
    }
    EXPECT_EQ(differing, 0) << "the face at 2x is not the face at 1x magnified";
    Keys("space");
    Click(window, "SET", 2);
    std::this_thread::sleep_for(300ms);
    Keys("Escape");
    ASSERT_EQ(window_->Wait(5s), 0) << FileText(dir_ / "stdout.txt.err");
    EXPECT_NE(FileText(recording).find("click SET\n"), std::string::npos);
}

// 4x opens 2680 by 1424 pixels, more than the 1600 by 1200 screen; 2x is the largest that fits.
TEST_F(WindowTest, AScaleTooLargeForTheDisplayIsRefusedNamingOneThatFits) {
    Child refused({PANELHOST_PATH, "window", "--dir", dir_.string(), "--scale", "4"},
                  {"DISPLAY=" + g_server->display()}, dir_ / "refused.txt");
    ASSERT_EQ(refused.Wait(10s), 2);
    const std::string message = FileText(dir_ / "refused.txt.err");
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_TRUE(message.starts_with("panelhost window: --scale 4: ")) << message;
    EXPECT_NE(message.find("the largest scale that fits is 2\n"), std::string::npos) << message;
}

// At 64x a held WPT INC steps at the pace it does at 1x, by the real-time clock: steps some
// 320 cycles apart, not 5, and about as many as the seconds held allow.
TEST_F(WindowTest, HeldWptIncAt64xStepsAtTheRealTimePace) {
    const std::string window = Open({"--scale", "1", "--rate", "64"});
    ASSERT_FALSE(window.empty()) << FileText(dir_ / "stdout.txt.err");
    std::this_thread::sleep_for(300ms);
    const auto start = std::chrono::steady_clock::now();
    g_server->Run("xdotool keydown i");
    std::this_thread::sleep_for(1500ms);
    g_server->Run("xdotool keyup i");
    const double held_s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::this_thread::sleep_for(500ms);
    Keys("Escape");
    ASSERT_EQ(window_->Wait(5s), 0) << FileText(dir_ / "stdout.txt.err");

    std::vector<std::pair<long, int>> changes;
    for (const std::string& line : StdoutLines("to_wpt")) {
        std::istringstream words(line);
        long cycle = 0;
        int to = 0;
        words >> cycle >> to;
        changes.emplace_back(cycle, to);
    }
    // The first change shows waypoint 1; the press steps, then a repeat every 5/18 s.
    ASSERT_GE(changes.size(), 3u) << Stdout();
    EXPECT_LE(static_cast<double>(changes.size() - 2), held_s * 18 / 5 + 1) << Stdout();
    long closest = 1L << 30;
    for (std::size_t i = 2; i < changes.size(); ++i) {
        closest = std::min(closest, changes[i].first - changes[i - 1].first);
    }
    EXPECT_GE(closest, 100) << "cycles between two steps\n" << Stdout();
}

// Paused, a click on a key shows the key down while the button is, says so in the strip, and
// reaches no unit: the recording has no such click.
TEST_F(WindowTest, AClickWhilePausedShowsTheKeyDownAndReachesNoUnit) {
    const fs::path recording = dir_ / "session.scn";
    const std::string window = Open({SAMPLE_PLAN, "--scale", "1", "--record", recording.string()});
    ASSERT_FALSE(window.empty()) << FileText(dir_ / "stdout.txt.err");
    std::this_thread::sleep_for(300ms);
    Keys("space");
    for (const FaceMouseArea& area : FACE_MOUSE_AREAS) {
        if (std::string(area.control) == "5") {
            g_server->Run("xdotool mousemove --window " + window + " " +
                          std::to_string(area.box.x + area.box.width / 2) + " " +
                          std::to_string(area.box.y + area.box.height / 2));
        }
    }
    g_server->Run("xdotool mousedown 1");
    std::this_thread::sleep_for(300ms);
    const Image down = Screenshot();
    g_server->Run("xdotool mouseup 1");
    std::this_thread::sleep_for(300ms);
    const Image up = Screenshot();
    Keys("space");
    std::this_thread::sleep_for(300ms);
    Keys("Escape");
    ASSERT_EQ(window_->Wait(5s), 0) << FileText(dir_ / "stdout.txt.err");

    // The host draws key 5 pressed in a scenario of its own.
    std::ofstream(dir_ / "pressed.scn") << "set main 1\ntick\nclick 5\ntick\nsnapshot host.png\n";
    const std::string run = Quoted(PANELHOST_PATH) + " run --dir " +
                            Quoted(dir_.string() + "/host") + " " +
                            Quoted((dir_ / "pressed.scn").string()) + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(run.c_str()), 0);
    const Image drawn = ReadPng(dir_ / "host" / "host.png");
    ASSERT_EQ(drawn.width, 350);
    ASSERT_EQ(down.width, 670);
    ASSERT_EQ(up.width, 670);
    const FaceElement* key = nullptr;
    for (const FaceElement& element : FACE_ELEMENTS) {
        if (std::string(element.name) == "key5_down") key = &element;
    }
    ASSERT_NE(key, nullptr);
    int differing_down = 0;
    int differing_up = 0;
    for (int y = key->position.y; y < key->position.y + key->size.height; ++y) {
        for (int x = key->position.x; x < key->position.x + key->size.width; ++x) {
            const unsigned char* want = drawn.at(x, y);
            const auto differs = [&](const Image& image) {
                const unsigned char* got = image.at(x, y);
                return got[0] != want[0] || got[1] != want[1] || got[2] != want[2];
            };
            differing_down += differs(down);
            differing_up += differs(up);
        }
    }
    EXPECT_EQ(differing_down, 0) << "key 5 is not shown down while the button is";
    EXPECT_GT(differing_up, 100) << "key 5 still shows down after the button came up";
    EXPECT_EQ(FileText(recording).find("click 5\n"), std::string::npos);
    const std::vector<std::string> messages = StdoutLines("message");
    EXPECT_NE(std::find(messages.begin(), messages.end(), "paused: 5 not pressed; Space goes on"),
              messages.end())
        << Stdout();
}

// The strip's message shows a few seconds and is then gone: the plan's line in amber at first,
// and no amber in the message line some six seconds later.
TEST_F(WindowTest, TheStripsMessageFadesAway) {
    const std::string window = Open({SAMPLE_PLAN, "--scale", "1"});
    ASSERT_FALSE(window.empty()) << FileText(dir_ / "stdout.txt.err");
    std::this_thread::sleep_for(500ms);
    const auto amber = [](const Image& image) {
        int count = 0;
        for (int y = 320 + 18; y < 356; ++y) {
            for (int x = 0; x < image.width; ++x) count += image.at(x, y)[0] > image.at(x, y)[2] + 80;
        }
        return count;
    };
    // Each picture's F12 says where it went, after the picture is taken.
    const Image fresh = Screenshot();
    std::this_thread::sleep_for(6s);
    const Image later = Screenshot();
    Keys("Escape");
    ASSERT_EQ(window_->Wait(5s), 0) << FileText(dir_ / "stdout.txt.err");
    ASSERT_EQ(fresh.height, 356);
    ASSERT_EQ(later.height, 356);
    EXPECT_GT(amber(fresh), 100);
    EXPECT_EQ(amber(later), 0);
}

// The title names the plan named on the command line, then PLAN.PLN once `p` imports it.
TEST_F(WindowTest, TheTitleNamesThePlanFlown) {
    const std::string window = Open({SAMPLE_PLAN, "--scale", "1"});
    ASSERT_FALSE(window.empty()) << FileText(dir_ / "stdout.txt.err");
    EXPECT_EQ(WindowName(window), "QOR INS - sample-route.PLN");
    Keys("p");
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(WindowName(window), "QOR INS - PLAN.PLN");
    Keys("Escape");
    ASSERT_EQ(window_->Wait(5s), 0) << FileText(dir_ / "stdout.txt.err");
}

TEST_F(WindowTest, PWithoutAPlanFileSaysSoInTheStrip) {
    const std::string window = Open({"--scale", "1"});
    ASSERT_FALSE(window.empty()) << FileText(dir_ / "stdout.txt.err");
    EXPECT_EQ(WindowName(window), "QOR INS");
    Keys("p");
    std::this_thread::sleep_for(300ms);
    Keys("Escape");
    ASSERT_EQ(window_->Wait(5s), 0) << FileText(dir_ / "stdout.txt.err");
    const std::vector<std::string> messages = StdoutLines("message");
    ASSERT_FALSE(messages.empty()) << Stdout();
    EXPECT_TRUE(messages.back().starts_with("no PLAN.PLN in " + dir_.string()))
        << messages.back();
}

// F12 writes a new numbered picture each time, after the highest already there, and leaves
// every other file as it was.
TEST_F(WindowTest, F12WritesANewNumberedPictureEachTime) {
    std::ofstream(dir_ / "window-001.png") << "an older picture";
    pictures_ = 1;
    const std::string window = Open({"--scale", "1"});
    ASSERT_FALSE(window.empty()) << FileText(dir_ / "stdout.txt.err");
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(Screenshot().width, 670);
    EXPECT_EQ(Screenshot().width, 670);
    Keys("Escape");
    ASSERT_EQ(window_->Wait(5s), 0) << FileText(dir_ / "stdout.txt.err");
    EXPECT_EQ(FileText(dir_ / "window-001.png"), "an older picture");
    const std::vector<std::string> messages = StdoutLines("message");
    for (const char* name : {"window-002.png", "window-003.png"}) {
        EXPECT_NE(std::find(messages.begin(), messages.end(), "saved " + (dir_ / name).string()),
                  messages.end())
            << Stdout();
    }
}

TEST(WindowWithoutDisplay, SaysSoInOneLineAndExitsTwo) {
    const fs::path err = fs::temp_directory_path() / ("window-nodisplay-" + std::to_string(getpid()));
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                Quoted(PANELHOST_PATH) + " window --dir " +
                                Quoted(err.string() + ".d") + " 2>" + Quoted(err.string());
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    const std::string message = FileText(err);
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_NE(message.find("no display"), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(err.string() + ".d"));
    fs::remove(err);
}

struct RefusedCase {
    const char* name;
    // After "window"; a word starting with PLAN starts with the path of a plan without
    // waypoints (a file), FOLDER stands for a folder's.
    std::vector<std::string> args;
    const char* message_part;
};

class RefusedCommandLine : public testing::TestWithParam<RefusedCase> {};

// Refused before any window opens, so this runs without a display too, in one line of the
// window's own; the working directory's waypoints stay as they were.
TEST_P(RefusedCommandLine, ExitsTwoNamingTheFaultAndKeepsTheWaypoints) {
    const fs::path dir = fs::temp_directory_path() /
                         ("window-refused-" + std::to_string(getpid()) + GetParam().name);
    fs::create_directories(dir);
    std::ofstream(dir / "WAYPOINTS.DAT") << "1 0.82815289 2.13468313\n";
    std::ofstream(dir / "notes.PLN") << "[flightplan]\ntitle=no waypoints here\n";
    fs::create_directories(dir / "plans");
    std::string command = "env -u DISPLAY " + Quoted(PANELHOST_PATH) + " window --dir " +
                          Quoted(dir.string());
    for (const std::string& arg : GetParam().args) {
        std::string word = arg;
        if (word.starts_with("PLAN")) word = (dir / "notes.PLN").string() + word.substr(4);
        if (word == "FOLDER") word = (dir / "plans").string();
        command += " " + Quoted(word);
    }
    command += " 2>" + Quoted((dir / "err.txt").string());
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    const std::string message = FileText(dir / "err.txt");
    EXPECT_NE(message.find(GetParam().message_part), std::string::npos) << message;
    EXPECT_TRUE(message.starts_with("panelhost window: ")) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_EQ(FileText(dir / "WAYPOINTS.DAT"), "1 0.82815289 2.13468313\n");
    EXPECT_FALSE(fs::exists(dir / "PLAN.PLN"));
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCommandLine,
    testing::Values(RefusedCase{"plan_without_waypoints", {"PLAN"}, "notes.PLN:2: no waypoint"},
                    RefusedCase{"rate_not_offered", {"--rate", "3"}, "--rate: 3 is not one of"},
                    // FlightGear's aircraft: refused before anything is asked of FlightGear,
                    // and one that does not answer is named.
                    RefusedCase{"flightgear_with_own_aircraft",
                                {"--flightgear", "127.0.0.1:1", "--tas", "100"},
                                "--tas: FlightGear's aircraft has its own"},
                    RefusedCase{"flightgear_faster_than_it_flies",
                                {"--flightgear", "127.0.0.1:1", "--rate", "64"},
                                "--rate: FlightGear runs at most 16 times as fast"},
                    RefusedCase{"flightgear_endpoint_unreadable", {"--flightgear", "nowhere"},
                                "--flightgear: expected [HOST:]PORT"},
                    RefusedCase{"flightgear_not_listening", {"--flightgear", "127.0.0.1:1"},
                                "127.0.0.1"},
                    RefusedCase{"start_without_longitude", {"--at", "47.5"}, "--at:"},
                    RefusedCase{"wind_above_airspeed", {"--tas", "100", "--wind", "90/120"},
                                "--wind: a wind of 120 kt"},
                    // Both were told in a line of the library's, "filesystem error: ...", or
                    // as a read error at line 1.
                    RefusedCase{"dir_is_a_file", {"--dir", "PLAN"},
                                "notes.PLN: a file, not a folder"},
                    RefusedCase{"dir_inside_a_file", {"--dir", "PLAN/unit"},
                                "notes.PLN is a file, not a folder"},
                    RefusedCase{"plan_is_a_folder", {"FOLDER"},
                                "plans: a folder, not a flight plan file"}),
    CaseName());

}  // namespace
