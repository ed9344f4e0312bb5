// Faults that stop the unit's file writes for real: memory file systems, an immutable directory, a
// file size limit, no free descriptors.
#include "tests/faults/fault_injection.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace {

// Reads errno when it is called, so it must come straight after the failing call.
std::string Why(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

bool WriteText(const char* path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    // A file that could not be opened leaves the stream failed, so this returns false for it as
    // well as for a failed write.
    return static_cast<bool>(out.flush());
}

std::string MakeMountsPrivate() {
    // MS_REC | MS_PRIVATE on / keeps mount and unmount events in this namespace from propagating
    // out of it.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return Why("making the mounts private");
    }
    return {};
}

std::string EnterOnce() {
    // A plain unshare needs privilege; when it fails, its reason is kept for the combined message.
    if (unshare(CLONE_NEWNS) == 0) return MakeMountsPrivate();
    const std::string without_user = Why("unshare(CLONE_NEWNS)");
    // The ids are read before the user namespace exists, because inside it they read as unmapped
    // until the maps are written.
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        return without_user + "; " + Why("unshare(CLONE_NEWUSER | CLONE_NEWNS)");
    }
    // The kernel refuses an unprivileged gid_map write until setgroups is denied.
    WriteText("/proc/self/setgroups", "deny");
    // Maps root inside the namespace to the caller's uid and gid, one id each.
    if (!WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1\n") ||
        !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1\n")) {
        return "mapping the user in a new user namespace failed";
    }
    return MakeMountsPrivate();
}

int fwrite_calls_left = -1;
rlimit saved_descriptors{};

}  // namespace

std::string EnterPrivateMountNamespace() {
    // The static is initialized on the first call only, and later calls return that first result.
    static const std::string result = EnterOnce();
    return result;
}

std::string MountSmallFileSystem(const std::string& directory, int kilobytes) {
    // For 64 kilobytes the options read size=64k,mode=0755.
    const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0755";
    if (mount("tmpfs", directory.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        return Why("mounting a memory file system");
    }
    return {};
}

std::string RemountReadOnly(const std::string& directory, bool read_only) {
    const unsigned long flags = MS_REMOUNT | (read_only ? MS_RDONLY : 0);
    if (mount(nullptr, directory.c_str(), nullptr, flags, nullptr) != 0) {
        return Why(read_only ? "remounting read-only" : "remounting writable");
    }
    return {};
}

void Unmount(const std::string& directory) {
    // MNT_DETACH detaches the mount even while it is busy, and any error is ignored.
    umount2(directory.c_str(), MNT_DETACH);
}

std::string SetImmutable(const std::string& directory, bool immutable) {
    const int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return Why("opening the directory");
    int flags = 0;
    std::string result;
    // The current attributes are read first, so only the immutable bit changes.
    if (ioctl(descriptor, FS_IOC_GETFLAGS, &flags) != 0) {
        result = Why("reading the directory's attributes");
    } else {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        if (ioctl(descriptor, FS_IOC_SETFLAGS, &flags) != 0) {
            result = Why("setting the immutable attribute");
        }
    }
    close(descriptor);
    return result;
}

void LimitFileSize(long bytes) {
    // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of killing the
    // process.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The hard limit is kept, and a negative size raises the soft limit back up to it.
    limit.rlim_cur = bytes < 0 ? limit.rlim_max : static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

void ExhaustFileDescriptors(bool exhausted) {
    if (!exhausted) {
        setrlimit(RLIMIT_NOFILE, &saved_descriptors);
        return;
    }
    getrlimit(RLIMIT_NOFILE, &saved_descriptors);
    // A new descriptor takes the lowest free number; with the limit there, none can be had.
    const int lowest_free = dup(0);
    if (lowest_free < 0) return;
    close(lowest_free);
    rlimit limit = saved_descriptors;
    limit.rlim_cur = static_cast<rlim_t>(lowest_free);
    setrlimit(RLIMIT_NOFILE, &limit);
}

void FailFwriteAfter(int calls) {
    fwrite_calls_left = calls;
}

extern "C" std::size_t fwrite(const void* data, std::size_t size, std::size_t count,
                              std::FILE* stream) {
    static const auto next = reinterpret_cast<std::size_t (*)(const void*, std::size_t,
                                                              std::size_t, std::FILE*)>(
        dlsym(RTLD_NEXT, "fwrite"));
    // stdout and stderr are exempt, so test output is still written. With FailFwriteAfter(2), two
    // calls pass; the counter then stays at 0, so every later call fails.
    if (fwrite_calls_left >= 0 && stream != stdout && stream != stderr) {
        if (fwrite_calls_left == 0) {
            errno = ENOSPC;
            return 0;
        }
        --fwrite_calls_left;
    }
    return next(data, size, count, stream);
}
