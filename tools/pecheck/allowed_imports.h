// The functions a gauge module may import: what the unit calls (files, maths, text, the sound
// library bound at run time) and what the statically linked runtime pieces it keeps call. A
// thread, thread-local storage or a wait on a handle has no place in a module that starts no
// thread and runs on the host's panel thread alone.
#pragma once

#include <string>

// True when `function` of the DLL `library` (any letter case) is in the allowed set.
bool IsAllowedImport(const std::string& library, const std::string& function);
