// The program's own folder, and the module, the sample plan and the sound libraries found in it.
#include "panelhost/modulehost/beside_program.h"

#include "host/sound_interface.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace {

// From GetModuleFileNameA on Windows; elsewhere from the /proc/self/exe link, falling back to the
// relative path "." when that link cannot be read.
std::filesystem::path ProgramDirectory() {
#if defined(_WIN32)
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    return std::filesystem::path(program).parent_path();
#else
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path(".") : program.parent_path();
#endif
}

}  // namespace

std::filesystem::path DefaultModulePath() {
    return ProgramDirectory() / "QOR_INS.gau";
}

// Resolved from the program's folder, so starting the program from another directory does not
// change which file is found.
std::filesystem::path SamplePlanPath() {
    return ProgramDirectory() / "examples" / "sample-route.PLN";
}

std::filesystem::path CountingSoundLibraryPath() {
    return ProgramDirectory() / SOUND_LIBRARY_FILE;
}

std::filesystem::path PlayingSoundLibraryPath() {
    return ProgramDirectory() / "sound" / SOUND_LIBRARY_FILE;
}
