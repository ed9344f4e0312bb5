// Faults that stop the unit's file writes for real, also for root: a private mount namespace
// with a small memory file system (read-only, or full), a directory made immutable, a file
// size limit that cuts a write part way, a process out of file descriptors, and a failing
// fwrite of the test executable.
#pragma once

#include <string>

// Moves the test process into a mount namespace of its own, with every mount private, so the
// mounts below stay invisible outside it. Tries without and then with a user namespace. Empty
// on success, otherwise why it failed. Done once per process.
std::string EnterPrivateMountNamespace();

// A memory file system of `kilobytes` mounted at `directory`. Empty on success, else why not.
std::string MountSmallFileSystem(const std::string& directory, int kilobytes);
std::string RemountReadOnly(const std::string& directory, bool read_only);
void Unmount(const std::string& directory);

// Sets or clears the immutable attribute of `directory`: no entry can be made, removed or
// renamed in it, whoever asks. Empty on success, else why not.
std::string SetImmutable(const std::string& directory, bool immutable);

// Limits the size of files this process writes (soft limit; SIGXFSZ ignored, so a write past
// it fails with EFBIG). A negative size lifts the limit again.
void LimitFileSize(long bytes);

// Lets no further file descriptor be opened, or (false) restores the previous limit.
void ExhaustFileDescriptors(bool exhausted);

// From now on the first `calls` fwrite calls on streams other than stdout and stderr succeed
// and every later one writes nothing and fails with ENOSPC; a negative count disarms.
void FailFwriteAfter(int calls);
