// The functions a gauge module may import, library by library.
#include "tools/pecheck/allowed_imports.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

struct AllowedImport {
    std::string_view library;           // lower case
    std::string_view function;
};

constexpr AllowedImport ALLOWED[] = {
    // The sound library, found and bound at run time.
    {"kernel32.dll", "LoadLibraryA"},
    {"kernel32.dll", "GetProcAddress"},
    // The waypoint file put in place in one step.
    {"kernel32.dll", "MoveFileExA"},
    // The lock of the C runtime's float printer (linked for long double conversions).
    {"kernel32.dll", "InitializeCriticalSection"},
    {"kernel32.dll", "EnterCriticalSection"},
    {"kernel32.dll", "LeaveCriticalSection"},
    {"kernel32.dll", "DeleteCriticalSection"},
    {"kernel32.dll", "Sleep"},
    // The C runtime's multibyte conversions, and its look-up of msvcrt's own functions.
    {"kernel32.dll", "IsDBCSLeadByteEx"},
    {"kernel32.dll", "MultiByteToWideChar"},
    {"kernel32.dll", "WideCharToMultiByte"},
    {"kernel32.dll", "GetModuleHandleW"},
    // Blank texts and the waypoint number.
    {"user32.dll", "wsprintfA"},
    // Files, text, maths and memory of the C library.
    {"msvcrt.dll", "__mb_cur_max"},
    {"msvcrt.dll", "__setusermatherr"},
    {"msvcrt.dll", "_assert"},
    {"msvcrt.dll", "_commit"},
    {"msvcrt.dll", "_errno"},
    {"msvcrt.dll", "_fileno"},
    {"msvcrt.dll", "abort"},
    {"msvcrt.dll", "acos"},
    {"msvcrt.dll", "asin"},
    {"msvcrt.dll", "atoi"},
    {"msvcrt.dll", "fclose"},
    {"msvcrt.dll", "ferror"},
    {"msvcrt.dll", "fflush"},
    {"msvcrt.dll", "fgets"},
    {"msvcrt.dll", "fopen"},
    {"msvcrt.dll", "fputc"},
    {"msvcrt.dll", "fputs"},
    {"msvcrt.dll", "free"},
    {"msvcrt.dll", "fwrite"},
    {"msvcrt.dll", "localeconv"},
    {"msvcrt.dll", "malloc"},
    {"msvcrt.dll", "memchr"},
    {"msvcrt.dll", "memcmp"},
    {"msvcrt.dll", "memcpy"},
    {"msvcrt.dll", "memmove"},
    {"msvcrt.dll", "memset"},
    {"msvcrt.dll", "remove"},
    {"msvcrt.dll", "rewind"},
    {"msvcrt.dll", "setlocale"},
    {"msvcrt.dll", "strchr"},
    {"msvcrt.dll", "strerror"},
    {"msvcrt.dll", "strlen"},
    {"msvcrt.dll", "strncmp"},
    {"msvcrt.dll", "strstr"},
    {"msvcrt.dll", "wcslen"},
};

}  // namespace

bool IsAllowedImport(const std::string& library, const std::string& function) {
    std::string lower = library;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(std::begin(ALLOWED), std::end(ALLOWED), [&](const AllowedImport& a) {
        return a.library == lower && a.function == function;
    });
}
