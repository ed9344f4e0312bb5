// Stand-ins for two entry points of the statically linked runtimes that the module names but
// never reaches. Defining them here keeps out what the real ones bring: the exception
// runtime's per-thread globals and locked emergency pool, and the start-up code that would
// register them (with thread-local storage and a callback run for every thread of the host).
#if defined(_WIN32)
#include <unwind.h>
#include <windows.h>

extern "C" {

// The unwind tables of the standard library's number conversions name the C++ personality
// routine. Nothing in the module throws and the unit is built without exceptions, so no
// exception ever reaches these frames; were one to, the frames would catch nothing and clean
// up nothing, as this answer says.
#if defined(__SEH__)
EXCEPTION_DISPOSITION __gxx_personality_seh0(PEXCEPTION_RECORD, void*, PCONTEXT,
                                             PDISPATCHER_CONTEXT) {
    return ExceptionContinueSearch;
}
#else
_Unwind_Reason_Code __gxx_personality_v0(int, _Unwind_Action, _Unwind_Exception_Class,
                                         _Unwind_Exception*, _Unwind_Context*) {
    return _URC_CONTINUE_UNWIND;
}
#endif

// The C runtime's own float printer, linked for the long double conversions the module never
// makes, registers the cleanup of its lock here on its first use. A module without the
// start-up code keeps no exit list, so registration is refused; the printer goes on without.
int atexit(void (*)(void)) {
    return -1;
}

}  // extern "C"
#endif
