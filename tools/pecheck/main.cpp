// pecheck: reads a built 32-bit QOR_INS.gau and checks what a Windows panel host relies on, and
// that it carries the version it is given. Exit status 0 when every check passes, 1 when one
// fails, 2 on bad arguments or when the file cannot be read or is not a well-formed PE file.
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "tools/pecheck/gauge_module_checks.h"
#include "tools/pecheck/pe_directories.h"

int main(int argc, char** argv) {
    const std::optional<ModuleVersion> version =
        argc == 4 && std::string(argv[1]) == "--version" ? ParseModuleVersion(argv[2])
                                                         : std::nullopt;
    if (!version) {
        std::fprintf(stderr,
                     "usage: pecheck --version VERSION MODULE.gau\n"
                     "  VERSION: the version the module must carry, 1 to 4 numbers such as "
                     "1.0.0\n");
        return 2;
    }
    const char* path = argv[3];
    try {
        const PeImage image = ParsePeImage(ReadFileBytes(path));
        std::printf("%s: %zu bytes\n", path, image.bytes.size());
        std::string imports;
        try {
            for (const std::string& library : ReadImportedLibraries(image)) {
                imports += " " + library;
            }
        } catch (const PeFormatError&) {
            imports = " (unreadable)";
        }
        std::printf("imported libraries:%s\n", imports.c_str());

        int failed = 0;
        for (const CheckResult& result : CheckGaugeModule(image, *version)) {
            std::printf("%-4s %-8s %s\n", result.problems.empty() ? "ok" : "FAIL",
                        result.id.c_str(), result.description.c_str());
            for (const std::string& problem : result.problems) {
                std::printf("       - %s\n", problem.c_str());
            }
            failed += result.problems.empty() ? 0 : 1;
        }
        if (failed != 0) {
            std::printf("%s: %d check(s) failed\n", path, failed);
            return 1;
        }
        std::printf("%s: every check holds, version %s\n", path, version->text.c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", path, error.what());
        return 2;
    }
}
