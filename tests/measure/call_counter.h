// Counts the heap allocations and file openings the test process makes while counting is on.
// The test executable itself defines the allocation functions (or, under AddressSanitizer,
// installs the sanitizer's allocation hooks) and the file-opening functions of the C library,
// so every call the unit makes, directly or through the C library, passes through here.
#pragma once

struct CallCounts {
    long allocations;       // malloc, calloc, realloc, aligned allocations, operator new
    long opens;             // fopen, freopen, open, openat, creat, opendir, mkstemp
};

void StartCounting();
CallCounts StopCounting();
