/*
 * Finds the gauge module QOR_INS.gau in the running program's folder, or in the working directory
 * when /proc/self/exe cannot be read.
 */
#include "panelhost/module_path.h"

#if defined(_WIN32)
#include <windows.h>
#endif

std::filesystem::path DefaultModulePath() {
#if defined(_WIN32)
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    return std::filesystem::path(program).parent_path() / "QOR_INS.gau";
#else
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path(".") : program.parent_path()) / "QOR_INS.gau";
#endif
}
