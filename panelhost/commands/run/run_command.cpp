// `panelhost run`: its command line, then the scenario files run.
#include <iostream>
#include <optional>

#include "panelhost/commands/command_line.h"
#include "panelhost/modulehost/beside_program.h"
#include "panelhost/scenario/scenario_runner.h"

namespace {

// Printed for --help on std::cout, as `RunCommandMain` calls it.
void PrintRunUsage(std::ostream& out) {
    out << "usage: " << kRunUsage << "\n"
        << "Runs each scenario file against a freshly loaded module, in a new empty working\n"
           "directory removed afterwards.\n"
           "  --module PATH  gauge module (default QOR_INS.gau beside panelhost)\n"
           "  --dir DIR      every scenario works in DIR instead, which is kept with the files\n"
           "                 and pictures the scenarios leave there\n"
           "  --help         this text\n"
           "Prints what show lines ask for and FILE:LINE for each expectation that fails, and\n"
           "ends with \"N passed, N failed\". The scenario language is described in\n"
           "docs/panel-builder-guide.md.\n"
           "Exit status 0: all held; 1: an expectation failed; 2: a scenario could not be read\n"
           "or run, or the module could not be loaded.\n";
}

}  // namespace

int RunCommandMain(const std::vector<std::string>& arguments) {
    // By default the module sits beside the program, and there is no --dir, so each scenario gets
    // its own temporary directory.
    RunOptions options{DefaultModulePath(), std::nullopt};
    std::vector<std::filesystem::path> files;
    // Words are taken in order. A --help seen before any error prints the usage and runs nothing.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (word == "--help" || word == "-h") {
            PrintRunUsage(std::cout);
            return 0;
        }
        // Both options take the next word, which is consumed through ++i. A repeated option keeps
        // the last value: "--module a --module b" loads b. `options.dir.emplace()` makes the
        // optional hold a path before the word is assigned to it.
        if (word == "--module" || word == "--dir") {
            if (i + 1 >= arguments.size()) {
                std::cerr << "panelhost run: " << word << " needs a path\n";
                return 2;
            }
            (word == "--module" ? options.module : options.dir.emplace()) = arguments[++i];
        } else if (word.starts_with("--")) {
            // Only words starting with "--" count as options here. A word such as "-x" is taken as
            // a scenario file.
            std::cerr << "panelhost run: unknown option " << word
                      << " (see panelhost run --help)\n";
            return 2;
        } else {
            // Every other word is a scenario file, and the files run in the order given.
            files.emplace_back(word);
        }
    }
    // Running nothing is bad usage (status 2), not an empty pass.
    if (files.empty()) {
        std::cerr << "panelhost run: no scenario file named (see panelhost run --help)\n";
        return 2;
    }
    // `RunScenarioFiles`'s result is the exit status as it stands.
    return RunScenarioFiles(files, options, std::cout, std::cerr);
}
