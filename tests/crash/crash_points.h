// Kill points of a process: the test executable defines write, fsync, rename and close, and
// the stream functions fflush and fclose, each forwarding to the C library's own. glibc's
// streams reach write and close through internal calls that no definition in the executable
// replaces, so fflush (which writes a stream's buffered data) and fclose (which writes the rest
// and closes the descriptor) stand for them. Once armed, the process ends with _exit at the
// N-th such call, before the call has any effect.
#pragma once

enum class CrashPoint { WRITE = 1, FSYNC, RENAME, CLOSE, FFLUSH, FCLOSE };

// The exit status of a process ended at a kill point of kind `point`.
constexpr int KilledStatus(CrashPoint point) { return 100 + static_cast<int>(point); }

// From now on the `call`-th kill point ends the process; 0 disarms.
void DieAtCall(int call);
