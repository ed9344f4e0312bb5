// Interposes the allocation and file-opening functions of the C library in the test
// executable. Definitions in the executable take precedence over the C library's for every
// caller in the process; each forwards to the C library's own function.
#undef _FILE_OFFSET_BITS        // define open and open64 alike, not one renamed as the other
#undef _TIME_BITS

#include "tests/measure/call_counter.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/types.h>

#include <atomic>
#include <cstddef>

namespace {

// Shared by every thread. Calls are counted only while the flag is set.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
std::atomic<long> opens{0};

// Reached from every allocation entry point, possibly before main. These atomics are
// constant-initialised, so they are usable then.
void CountAllocation() {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1);
}

void CountOpen() {
    if (counting.load(std::memory_order_relaxed)) opens.fetch_add(1);
}

// RTLD_NEXT finds the next definition of `name` after this executable in lookup order, normally
// the C library's. Forwarding there avoids calling the interposed function again.
template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// A mode argument follows only when the flags create a file.
mode_t ModeArgument(int flags, va_list arguments) {
    // Reading a variadic argument the caller did not pass is undefined, so the mode is read only
    // for O_CREAT or a full O_TMPFILE mask. O_TMPFILE includes the O_DIRECTORY bit, hence the
    // equality test. Otherwise 0 is forwarded and the callee does not read it.
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t)
                                                                       : 0;
}

}  // namespace

// The counters are reset before the flag is raised, so counts from an earlier run never leak in.
void StartCounting() {
    allocations = 0;
    opens = 0;
    counting = true;
}

CallCounts StopCounting() {
    // The flag is lowered first, so anything done after stopping is not counted.
    counting = false;
    return CallCounts{allocations.load(), opens.load()};
}

#if defined(__SANITIZE_ADDRESS__)

// AddressSanitizer owns malloc; its hooks see every allocation of its heap, operator new's too.
extern "C" int __sanitizer_install_malloc_and_free_hooks(
    void (*malloc_hook)(const volatile void*, std::size_t), void (*free_hook)(const volatile void*));

namespace {

// Counts each sanitizer allocation. Frees are not counted, so the free hook does nothing.
void OnSanitizerMalloc(const volatile void*, std::size_t) { CountAllocation(); }
void OnSanitizerFree(const volatile void*) {}

// Installed during static initialisation of this file. The bool exists only to run the call.
const bool hooks_installed =
    __sanitizer_install_malloc_and_free_hooks(OnSanitizerMalloc, OnSanitizerFree) != 0;

}  // namespace

#else

// The C library's allocator under its own names; operator new reaches it through malloc.
extern "C" {
// The C library's internal allocator names are called directly. The allocation wrappers therefore
// need no dlsym lookup.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);

void* malloc(std::size_t size) {
    CountAllocation();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    CountAllocation();
    return __libc_calloc(count, size);
}

// Each call counts as one allocation, whatever the sizes involved.
void* realloc(void* block, std::size_t size) {
    CountAllocation();
    return __libc_realloc(block, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    CountAllocation();
    return __libc_memalign(alignment, size);
}

// Served by the C library's memalign.
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    CountAllocation();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size) {
    CountAllocation();
    // The alignment must be a power of two no smaller than a pointer. For example, 24 fails
    // because 24 & 23 is 16. The call has already been counted when a bad alignment is rejected,
    // and errors are returned, not stored in errno.
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return 22;   // EINVAL
    *block = __libc_memalign(alignment, size);
    // A null result for size 0 still reports success.
    return *block != nullptr || size == 0 ? 0 : 12;                                   // ENOMEM
}

// Not counted: only allocations are.
void free(void* block) {
    __libc_free(block);
}
}  // extern "C"

#endif

extern "C" {

FILE* fopen(const char* path, const char* mode) {
    CountOpen();
    // Resolved once on the first call. Initialising a function-local static is thread-safe.
    static const auto next = Next<FILE* (*)(const char*, const char*)>("fopen");
    return next(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
    CountOpen();
    static const auto next = Next<FILE* (*)(const char*, const char*)>("fopen64");
    return next(path, mode);
}

FILE* freopen(const char* path, const char* mode, FILE* stream) {
    CountOpen();
    static const auto next = Next<FILE* (*)(const char*, const char*, FILE*)>("freopen");
    return next(path, mode, stream);
}

int open(const char* path, int flags, ...) {
    CountOpen();
    va_list arguments;
    va_start(arguments, flags);
    // The mode is collected before forwarding, because the next function receives it as a fixed
    // third argument.
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    static const auto next = Next<int (*)(const char*, int, ...)>("open");
    return next(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    CountOpen();
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    static const auto next = Next<int (*)(const char*, int, ...)>("open64");
    return next(path, flags, mode);
}

int openat(int directory, const char* path, int flags, ...) {
    CountOpen();
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    static const auto next = Next<int (*)(int, const char*, int, ...)>("openat");
    return next(directory, path, flags, mode);
}

int openat64(int directory, const char* path, int flags, ...) {
    CountOpen();
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    static const auto next = Next<int (*)(int, const char*, int, ...)>("openat64");
    return next(directory, path, flags, mode);
}

// Creating files, opening directories and making temporary files all count as openings.
int creat(const char* path, mode_t mode) {
    CountOpen();
    static const auto next = Next<int (*)(const char*, mode_t)>("creat");
    return next(path, mode);
}

DIR* opendir(const char* path) {
    CountOpen();
    static const auto next = Next<DIR* (*)(const char*)>("opendir");
    return next(path);
}

int mkstemp(char* name_template) {
    CountOpen();
    static const auto next = Next<int (*)(char*)>("mkstemp");
    return next(name_template);
}

int mkstemp64(char* name_template) {
    CountOpen();
    static const auto next = Next<int (*)(char*)>("mkstemp64");
    return next(name_template);
}

}  // extern "C"
