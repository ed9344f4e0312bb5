// Starting, watching, restarting and ending a FlightGear of panelhost's own.
#include "panelhost/flightgear/flightgear_launcher.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <sys/socket.h>
#include <unistd.h>

#include "panelhost/flightgear/cruise.h"
#include "panelhost/flightgear/properties.h"

namespace flightgear {
namespace fs = std::filesystem;
namespace {

using SteadyClock = std::chrono::steady_clock;

// True when a socket of `type` can be bound on the loopback address at `port`.
bool PortFree(int type, std::uint16_t port) {
    const int s = socket(AF_INET, type | SOCK_CLOEXEC, 0);
    if (s < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool free = bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(s);
    return free;
}

// A port for the property server whose two neighbours are free too (endpoint.h), picked at random
// so that sessions side by side rarely meet.
std::uint16_t FreePorts() {
    std::random_device seed;
    std::mt19937 pick(seed());
    std::uniform_int_distribution<int> ports(20000, 59997);
    for (int tries = 0; tries < 100; ++tries) {
        const auto port = static_cast<std::uint16_t>(ports(pick));
        if (PortFree(SOCK_STREAM, port) &&
            PortFree(SOCK_STREAM, static_cast<std::uint16_t>(port + 1)) &&
            PortFree(SOCK_DGRAM, static_cast<std::uint16_t>(port + 2))) {
            return port;
        }
    }
    throw LaunchError("no three free ports found for FlightGear");
}

// A pipe whose ends are closed when it goes.
class Pipe {
public:
    Pipe() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) throw LaunchError("cannot make a pipe");
        read_ = fds[0];
        write_ = fds[1];
    }
    ~Pipe() {
        CloseWrite();
        close(read_);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int read_end() const { return read_; }
    int write_end() const { return write_; }
    // Once the child has its copy, so that the pipe ends when the child closes it.
    void CloseWrite() {
        if (write_ >= 0) close(write_);
        write_ = -1;
    }

private:
    int read_ = -1;
    int write_ = -1;
};

// The first line a child writes to the pipe it was given as descriptor 3, once it has written it;
// nothing when the child closes the pipe or ends first, or `most` passes.
std::optional<std::string> LineFromChild(const Pipe& pipe, ChildProcess& child,
                                         std::chrono::seconds most) {
    const auto give_up = SteadyClock::now() + most;
    std::string text;
    while (SteadyClock::now() < give_up && child.Running()) {
        pollfd wait{pipe.read_end(), POLLIN, 0};
        if (poll(&wait, 1, 100) <= 0) continue;
        char buffer[256];
        const ssize_t got = read(pipe.read_end(), buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) continue;
        text.append(buffer, static_cast<std::size_t>(got));
        const std::size_t end = text.find('\n');
        if (end != std::string::npos) return text.substr(0, end);
    }
    return std::nullopt;
}

// Starts `argv` into `child`, giving it a pipe as its descriptor 3, and returns the line it writes
// there (Xvfb its display, dbus-daemon its bus's address). Throws LaunchError "PROGRAM `failed`;
// see LOG" when none comes within 10 s or the child ends first, which is then ended.
std::string StartTelling(ChildProcess& child, std::vector<std::string> argv,
                         const fs::path& log, const std::string& failed) {
    Pipe pipe;
    ChildCommand command;
    command.argv = std::move(argv);
    command.log = log;
    command.pass_fd = pipe.write_end();
    child = ChildProcess::Start(command);
    pipe.CloseWrite();
    const std::optional<std::string> line = LineFromChild(pipe, child, std::chrono::seconds(10));
    if (!line || line->empty()) {
        child.End(std::chrono::seconds(2));
        throw LaunchError(command.argv[0] + " " + failed + "; see " + log.string());
    }
    return *line;
}

std::string WhereText(const StartPoint& start) {
    char text[96];
    std::snprintf(text, sizeof text, "%.6f %.6f %.1f", start.lat_deg, start.lon_deg,
                  start.heading_true_deg);
    return text;
}

}  // namespace

fs::path OwnAircraftDir() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        // In the packages, beside the program, as its other files are.
        const fs::path installed = program.parent_path() / "flightgear" / "aircraft";
        if (fs::is_directory(installed, error)) return installed;
    }
    const fs::path source = INS_OWN_AIRCRAFT_DIR;
    if (fs::is_directory(source, error)) return source;
    return {};
}

// Progress while FlightGear starts: a line whenever what it waits for changes, and every 15 s;
// the wait cut short when fgfs has ended.
class FlightGearLauncher::StartWatch : public ConnectWatch {
public:
    StartWatch(ChildProcess& fgfs, std::ostream& out, fs::path log)
        : fgfs_(fgfs), out_(out), log_(std::move(log)), start_(SteadyClock::now()) {}

    std::optional<std::string> Waiting(const std::string& waiting) override {
        if (!fgfs_.Running()) {
            ended_ = true;
            return "FlightGear ended before its aircraft flew; see " + log_.string();
        }
        const double seconds =
            std::chrono::duration<double>(SteadyClock::now() - start_).count();
        // What it waits for, without the figures that change while it waits.
        const std::string stage = waiting.substr(0, waiting.find_first_of("0123456789("));
        if (stage != stage_ || seconds >= next_line_s_) {
            char elapsed[32];
            std::snprintf(elapsed, sizeof elapsed, "%.0f s", seconds);
            out_ << "  starting FlightGear (" << elapsed << "): " << waiting << "\n" << std::flush;
            stage_ = stage;
            next_line_s_ = seconds + 15;
        }
        return std::nullopt;
    }

    bool ended() const { return ended_; }

private:
    ChildProcess& fgfs_;
    std::ostream& out_;
    fs::path log_;
    SteadyClock::time_point start_;
    std::string stage_;
    double next_line_s_ = 0;
    bool ended_ = false;
};

FlightGearLauncher::FlightGearLauncher(LaunchSettings settings, fs::path session,
                                       std::ostream& out, BridgeTimes times)
    : settings_(std::move(settings)), session_(std::move(session)), out_(out), times_(times) {
    times_.flying = kMostStartSeconds;
    fgfs_program_ = FindProgram("fgfs", {"/usr/games"});
    if (fgfs_program_.empty()) {
        throw LaunchError("FlightGear is not installed: no fgfs on PATH or in /usr/games "
                          "(Debian: apt-get install flightgear)");
    }
    for (const char* program : {"dbus-daemon", settings_.headless ? "Xvfb" : nullptr}) {
        if (program && FindProgram(program).empty()) {
            throw LaunchError(std::string(program) + ", which FlightGear needs here, is not "
                              "installed (Debian: apt-get install " +
                              (std::string(program) == "Xvfb" ? "xvfb" : "dbus-daemon") + ")");
        }
    }
    std::error_code error;
    fs::create_directories(session_ / "data" / "Protocol", error);
    std::ofstream protocol(session_ / "data" / "Protocol" /
                               (std::string(kProtocolName) + ".xml"),
                           std::ios::binary);
    protocol << ProtocolXml();
    if (!protocol.flush()) {
        throw LaunchError("cannot write FlightGear's protocol file into " +
                          (session_ / "data").string());
    }
}

FlightGearLauncher::~FlightGearLauncher() { Stop(); }

void FlightGearLauncher::Stop() {
    fgfs_.Kill();
    bus_.End(std::chrono::seconds(5));
    xvfb_.End(std::chrono::seconds(5));
}

void FlightGearLauncher::StartDisplay() {
    if (!display_.empty()) return;
    if (!settings_.headless) {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) {
            throw LaunchError("no DISPLAY to open FlightGear's window on: use --headless");
        }
        display_ = display;
        return;
    }
    // Xvfb picks a free display number itself and writes it to the descriptor given.
    display_ = ":" + StartTelling(xvfb_,
                                  {"Xvfb", "-displayfd", "3", "-screen", "0", "640x480x24",
                                   "-nolisten", "tcp"},
                                  session_ / "xvfb.log", "opened no display");
    out_ << "  Xvfb (process " << xvfb_.pid() << ") on display " << display_ << "\n"
         << std::flush;
}

void FlightGearLauncher::StartBus() {
    if (bus_.Running()) return;
    bus_address_ = StartTelling(
        bus_, {"dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=3"},
        session_ / "dbus.log", "opened no session bus");
    out_ << "  dbus-daemon (process " << bus_.pid() << "), FlightGear's session bus\n"
         << std::flush;
}

void FlightGearLauncher::StartFgfs(const StartPoint& start) {
    StartDisplay();
    StartBus();
    port_ = FreePorts();
    const fs::path home = session_ / "fg-home";
    std::error_code error;
    fs::remove_all(home, error);
    fs::create_directories(home, error);
    if (navigation_cache_ && BringNavigationCache(*navigation_cache_, home) > 0) {
        out_ << "  FlightGear's navigation data cache copied from " << navigation_cache_->string()
             << "\n";
    }
    FgfsLaunch launch{settings_, start, port_, session_ / "data", OwnAircraftDir()};
    ChildCommand command;
    command.argv = {fgfs_program_.string()};
    for (std::string& word : FgfsArguments(launch)) command.argv.push_back(std::move(word));
    // Mesa's software renderer in FlightGear's drawing thread, not threads of its own: with
    // them, long flights at 8x stopped more often.
    command.environment = {"DISPLAY=" + display_, "FG_HOME=" + home.string(),
                        "DBUS_SESSION_BUS_ADDRESS=" + bus_address_, "LP_NUM_THREADS=0"};
    command.log = session_ / "fgfs.log";
    // A FlightGear that hangs does not end when asked.
    command.end_signal = SIGKILL;
    fgfs_ = ChildProcess::Start(command);
    out_ << "  FlightGear (process " << fgfs_.pid() << ") started on display " << display_
         << ", its aircraft " << settings_.aircraft << " at " << WhereText(start)
         << ", property server on port " << port_ << "; its log: " << command.log.string() << "\n"
         << std::flush;
    if (on_fgfs_started_) on_fgfs_started_();
}

Bridge FlightGearLauncher::Launch(const StartPoint& start) {
    std::optional<Bridge> bridge;
    StartUntilFlying(start, [&](ConnectWatch& watch) {
        bridge.emplace(Bridge::Connect(Endpoint{"127.0.0.1", port_}, times_, &watch));
    });
    return std::move(*bridge);
}

void FlightGearLauncher::LaunchForAnother(const StartPoint& start) {
    StartUntilFlying(start, [&](ConnectWatch& watch) {
        AwaitFlying(Endpoint{"127.0.0.1", port_}, times_, &watch);
    });
}

void FlightGearLauncher::StartUntilFlying(const StartPoint& start,
                                          const std::function<void(ConnectWatch&)>& until_flying) {
    for (int attempt = 1;; ++attempt) {
        StartFgfs(start);
        StartWatch watch(fgfs_, out_, session_ / "fgfs.log");
        try {
            until_flying(watch);
            out_ << "  FlightGear's aircraft flies\n" << std::flush;
            if (navigation_cache_) KeepNavigationCache(session_ / "fg-home", *navigation_cache_);
            return;
        } catch (const BridgeError&) {
            fgfs_.Kill();
            if (!watch.ended() || attempt == 2) throw;
            // Now and then FlightGear ends at its start, on a busy machine; a second start has
            // always flown.
            std::error_code ignored;
            fs::copy_file(session_ / "fgfs.log", session_ / "fgfs-first-start.log",
                          fs::copy_options::overwrite_existing, ignored);
            out_ << "  FlightGear ended at its start; starting it once more\n" << std::flush;
        }
    }
}

std::optional<Bridge> FlightGearLauncher::Restart(const Sample& last, const std::string& why) {
    const StartPoint where{last.latitude_deg, last.longitude_deg, last.heading_true_deg};
    if (restarts_ >= kMostRestarts) {
        out_ << "  " << why << "; FlightGear stopped " << restarts_ + 1
             << " times: not starting another\n" << std::flush;
        return std::nullopt;
    }
    ++restarts_;
    out_ << "  " << why << "; waiting for another FlightGear where its aircraft was ("
         << WhereText(where) << "), restart " << restarts_ << " of at most " << kMostRestarts
         << "\n" << std::flush;
    fgfs_.Kill();
    std::error_code ignored;
    fs::copy_file(session_ / "fgfs.log",
                  session_ / ("fgfs-stopped-" + std::to_string(restarts_) + ".log"),
                  fs::copy_options::overwrite_existing, ignored);
    // The aircraft starts again at the altitude it had, whatever the flight began at.
    if (last.altitude_ft == last.altitude_ft) settings_.altitude_ft = last.altitude_ft;
    try {
        Bridge bridge = Launch(where);
        SettleInCruise(bridge);
        bridge.SetSpeedUp(speed_up_);
        out_ << "  FlightGear started again on " << bridge.endpoint().text() << ": "
             << EngagedText(bridge.autopilot()) << ", speed-up " << speed_up_
             << "; the flight goes on\n" << std::flush;
        return bridge;
    } catch (const std::exception& e) {
        out_ << "  no FlightGear started again: " << e.what() << "\n" << std::flush;
        return std::nullopt;
    }
}

}  // namespace flightgear
