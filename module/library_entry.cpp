// The library entry point. Loading and unloading never fail on the module's account, and the
// module has no per-process or per-thread work, so every reason returns success. Other systems'
// loaders need no entry point; the records are complete as loaded.
#if defined(_WIN32)
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}
#endif
