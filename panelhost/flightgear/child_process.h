// The programs panelhost starts for a FlightGear of its own (Xvfb, a session bus, fgfs), each
// owned by one ChildProcess and ended by its process id: when the owner goes, when panelhost is
// interrupted or terminated (SIGINT, SIGTERM, SIGHUP), and, should panelhost itself be killed,
// by the kernel (the child asked to be sent its end signal when its parent dies).
#pragma once

#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/types.h>
#include <vector>

namespace flightgear {

class LaunchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ChildCommand {
    std::vector<std::string> argv;                  // argv[0] is a path or a name on PATH
    std::vector<std::string> environment;           // "NAME=VALUE" set on top of panelhost's own
    std::filesystem::path log;                      // its standard output and error; empty:
                                                    // panelhost's own
    int pass_fd = -1;                               // given to it as its descriptor 3
    // What ends it: asked to by this signal (a program that tidies up on SIGTERM, as Xvfb its
    // lock file), or SIGKILL for one that need not, or may hang.
    int end_signal = SIGTERM;
};

class ChildProcess {
public:
    // Starts the program in a process group of its own, so that a terminal's Ctrl-C reaches
    // panelhost, which ends it, and not the child first. Throws LaunchError naming the program
    // when it cannot be started (not found, not executable).
    static ChildProcess Start(const ChildCommand& command);

    ChildProcess() = default;
    ~ChildProcess() { End(std::chrono::seconds(5)); }
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // False once it has ended (it is reaped then) or when none was started.
    bool Running();
    // Its end signal, then SIGKILL after `grace`; waits until it has ended and reaps it.
    void End(std::chrono::milliseconds grace);
    // Made to end at once (SIGKILL), as a process that hangs must be.
    void Kill() { End(std::chrono::milliseconds(0)); }
    // Waits until it ends: its exit status, or 128 + the signal that ended it.
    int Wait();

private:
    pid_t pid_ = -1;
    int end_signal_ = SIGTERM;
};

// The program's path: `name` itself when it holds a slash, else the first on PATH, else in
// `also` (Debian puts fgfs among the games, which a service's PATH may lack). Empty when none.
std::filesystem::path FindProgram(const std::string& name,
                                  const std::vector<std::filesystem::path>& also = {});

}  // namespace flightgear
