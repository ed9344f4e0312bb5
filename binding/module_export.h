// Marks the two records the host finds by name. The unit is compiled with hidden visibility;
// on Windows the module definition file names the exports instead.
#pragma once

#if defined(_WIN32)
#define MODULE_EXPORT
#else
#define MODULE_EXPORT __attribute__((visibility("default")))
#endif
