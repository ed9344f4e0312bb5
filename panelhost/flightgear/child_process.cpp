// Starting, watching and ending the programs a FlightGear of panelhost's own needs.
#include "panelhost/flightgear/child_process.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace flightgear {
namespace {

// The children alive, for the signal handler, which may only read plain values and call kill():
// a pid and its end signal per slot, 0 in a free slot. The one piece of process-wide state here,
// because a signal handler can reach no other.
struct LiveChild {
    std::atomic<pid_t> pid{0};
    std::atomic<int> end_signal{SIGTERM};
};
constexpr std::size_t kMostChildren = 32;
std::array<LiveChild, kMostChildren> live_children;

void Register(pid_t pid, int end_signal) {
    for (LiveChild& slot : live_children) {
        pid_t free = 0;
        if (slot.pid.compare_exchange_strong(free, pid)) {
            slot.end_signal = end_signal;
            return;
        }
    }
}

void Unregister(pid_t pid) {
    for (LiveChild& slot : live_children) {
        pid_t expected = pid;
        if (slot.pid.compare_exchange_strong(expected, 0)) return;
    }
}

// SIGINT, SIGTERM and SIGHUP end every child, then panelhost as the signal would have.
void EndChildrenAndDie(int signal_number) {
    for (LiveChild& slot : live_children) {
        const pid_t pid = slot.pid.load();
        if (pid > 0) kill(pid, slot.end_signal.load());
    }
    std::signal(signal_number, SIG_DFL);
    raise(signal_number);
}

void EndChildrenOnSignals() {
    static const bool installed = [] {
        for (int s : {SIGINT, SIGTERM, SIGHUP}) {
            struct sigaction action {};
            action.sa_handler = EndChildrenAndDie;
            sigemptyset(&action.sa_mask);
            sigaction(s, &action, nullptr);
        }
        return true;
    }();
    (void)installed;
}

bool Executable(const std::filesystem::path& path) {
    return access(path.c_str(), X_OK) == 0 && !std::filesystem::is_directory(path);
}

}  // namespace

std::filesystem::path FindProgram(const std::string& name,
                                  const std::vector<std::filesystem::path>& also) {
    if (name.find('/') != std::string::npos) return Executable(name) ? name : "";
    std::vector<std::filesystem::path> dirs;
    if (const char* path = std::getenv("PATH")) {
        std::string list = path;
        std::size_t start = 0;
        while (start <= list.size()) {
            const std::size_t colon = std::min(list.find(':', start), list.size());
            if (colon > start) dirs.emplace_back(list.substr(start, colon - start));
            start = colon + 1;
        }
    }
    dirs.insert(dirs.end(), also.begin(), also.end());
    for (const std::filesystem::path& dir : dirs) {
        if (Executable(dir / name)) return dir / name;
    }
    return {};
}

ChildProcess ChildProcess::Start(const ChildCommand& command) {
    const std::filesystem::path program = FindProgram(command.argv.at(0));
    if (program.empty()) throw LaunchError(command.argv[0] + " is not installed (not on PATH)");
    EndChildrenOnSignals();

    // Everything the child needs is made before fork(): between fork() and exec() only calls that
    // are safe in a signal handler may be made.
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const std::string& set : command.environment) {
            replaced = replaced || set.substr(0, set.find('=')) == name;
        }
        if (!replaced) environment.push_back(entry);
    }
    environment.insert(environment.end(), command.environment.begin(), command.environment.end());
    std::vector<char*> argv_pointers;
    for (const std::string& word : command.argv) argv_pointers.push_back(const_cast<char*>(word.c_str()));
    argv_pointers.push_back(nullptr);
    std::vector<char*> env_pointers;
    for (std::string& entry : environment) env_pointers.push_back(entry.data());
    env_pointers.push_back(nullptr);
    const std::string program_text = program.string();
    const std::string log_text = command.log.string();

    // A pipe closed on exec tells the parent whether exec() worked: an errno comes back if not.
    int status_pipe[2];
    if (pipe2(status_pipe, O_CLOEXEC) != 0) {
        throw LaunchError("cannot start " + command.argv[0] + ": " + std::strerror(errno));
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        const int error = errno;
        close(status_pipe[0]);
        close(status_pipe[1]);
        throw LaunchError("cannot start " + command.argv[0] + ": " + std::strerror(error));
    }
    if (pid == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, command.end_signal);
        // The parent may have died before the request above was made.
        if (getppid() != parent) _exit(127);
        for (int s : {SIGINT, SIGTERM, SIGHUP}) std::signal(s, SIG_DFL);
        if (!log_text.empty()) {
            const int log = open(log_text.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int null = open("/dev/null", O_RDONLY);
            if (log >= 0) {
                dup2(log, 1);
                dup2(log, 2);
            }
            if (null >= 0) dup2(null, 0);
        }
        // The status pipe moves above the descriptors placed here.
        const int status_fd = fcntl(status_pipe[1], F_DUPFD_CLOEXEC, 100);
        if (status_fd < 0) _exit(127);
        if (command.pass_fd == 3) {
            fcntl(3, F_SETFD, 0);
        } else if (command.pass_fd >= 0) {
            dup2(command.pass_fd, 3);
        }
        // Nothing else of panelhost's (its sockets to FlightGear, its display) goes with it.
        const unsigned first = command.pass_fd >= 0 ? 4 : 3;
        if (status_fd > static_cast<int>(first)) close_range(first, status_fd - 1, 0);
        close_range(status_fd + 1, ~0U, 0);
        execve(program_text.c_str(), argv_pointers.data(), env_pointers.data());
        const int error = errno;
        (void)!write(status_fd, &error, sizeof error);
        _exit(127);
    }
    close(status_pipe[1]);
    int exec_error = 0;
    ssize_t got;
    do {
        got = read(status_pipe[0], &exec_error, sizeof exec_error);
    } while (got < 0 && errno == EINTR);
    close(status_pipe[0]);
    ChildProcess child;
    child.pid_ = pid;
    child.end_signal_ = command.end_signal;
    if (got == static_cast<ssize_t>(sizeof exec_error)) {
        waitpid(pid, nullptr, 0);
        child.pid_ = -1;
        throw LaunchError("cannot start " + program_text + ": " + std::strerror(exec_error));
    }
    Register(pid, command.end_signal);
    return child;
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(other.pid_), end_signal_(other.end_signal_) {
    other.pid_ = -1;
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
        End(std::chrono::seconds(5));
        pid_ = other.pid_;
        end_signal_ = other.end_signal_;
        other.pid_ = -1;
    }
    return *this;
}

bool ChildProcess::Running() {
    if (pid_ <= 0) return false;
    if (waitpid(pid_, nullptr, WNOHANG) == 0) return true;
    Unregister(pid_);
    pid_ = -1;
    return false;
}

int ChildProcess::Wait() {
    if (pid_ <= 0) return -1;
    int status = 0;
    pid_t got;
    do {
        got = waitpid(pid_, &status, 0);
    } while (got < 0 && errno == EINTR);
    Unregister(pid_);
    pid_ = -1;
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

void ChildProcess::End(std::chrono::milliseconds grace) {
    if (!Running()) return;
    kill(pid_, grace.count() > 0 ? end_signal_ : SIGKILL);
    // A stopped process takes no signal but SIGKILL until it runs again.
    kill(pid_, SIGCONT);
    const auto give_up = std::chrono::steady_clock::now() + grace;
    while (std::chrono::steady_clock::now() < give_up) {
        if (waitpid(pid_, nullptr, WNOHANG) != 0) {
            Unregister(pid_);
            pid_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    Unregister(pid_);
    pid_ = -1;
}

}  // namespace flightgear
