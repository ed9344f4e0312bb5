// Kill points: write, fsync, rename, close, fflush and fclose forward to the C library's own,
// and the chosen call among them kills the process.
#include "tests/crash/crash_points.h"

#include <dlfcn.h>
#include <stdio.h>
#include <unistd.h>

namespace {

// Calls still to pass before the kill; 0 means disarmed.
int calls_left = 0;

// With DieAtCall(3), the first two calls take the counter to 2 and 1. The third takes it to 0 and
// ends the process with status 100 plus the point's number. _exit skips stdio flushing, which
// would otherwise reach these same functions.
void Pass(CrashPoint point) {
    if (calls_left == 0) return;
    if (--calls_left == 0) _exit(KilledStatus(point));
}

template <typename Function>
Function Next(const char* name) {
    // RTLD_NEXT finds the next definition after this executable in lookup order, which is the C
    // library's own.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

void DieAtCall(int call) {
    calls_left = call;
}

extern "C" {

ssize_t write(int descriptor, const void* data, size_t size) {
    // Pass runs before the real function is looked up or called, so a kill leaves the call without
    // any effect.
    Pass(CrashPoint::WRITE);
    static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
    return next(descriptor, data, size);
}

int fsync(int descriptor) {
    Pass(CrashPoint::FSYNC);
    static const auto next = Next<int (*)(int)>("fsync");
    return next(descriptor);
}

int rename(const char* from, const char* to) {
    Pass(CrashPoint::RENAME);
    static const auto next = Next<int (*)(const char*, const char*)>("rename");
    return next(from, to);
}

int close(int descriptor) {
    Pass(CrashPoint::CLOSE);
    static const auto next = Next<int (*)(int)>("close");
    return next(descriptor);
}

int fflush(FILE* stream) {
    Pass(CrashPoint::FFLUSH);
    static const auto next = Next<int (*)(FILE*)>("fflush");
    return next(stream);
}

int fclose(FILE* stream) {
    Pass(CrashPoint::FCLOSE);
    static const auto next = Next<int (*)(FILE*)>("fclose");
    return next(stream);
}

}  // extern "C"
