// Calling form of every entry point the panel host calls, and of the host's own operations.
#pragma once

#if defined(_WIN32) && !defined(_WIN64)
#define HOSTCALL __stdcall
#else
#define HOSTCALL
#endif
