// `panelhost run`: its command line, then the scenario files run.
#include <iostream>
#include <optional>

#include "panelhost/commands/command_line.h"
#include "panelhost/modulehost/beside_program.h"
#include "panelhost/scenario/scenario_runner.h"

int RunCommandMain(const std::vector<std::string>& arguments) {
    RunOptions options{DefaultModulePath(), std::nullopt};
    std::vector<std::filesystem::path> files;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (word == "--module" || word == "--dir") {
            if (i + 1 >= arguments.size()) {
                std::cerr << "panelhost run: " << word << " needs a path\n";
                return 2;
            }
            (word == "--module" ? options.module : options.dir.emplace()) = arguments[++i];
        } else if (word.starts_with("--")) {
            std::cerr << "panelhost run: unknown option " << word << "\n";
            return 2;
        } else {
            files.emplace_back(word);
        }
    }
    if (files.empty()) {
        std::cerr << "panelhost run: no scenario file named (see panelhost --help)\n";
        return 2;
    }
    return RunScenarioFiles(files, options, std::cout, std::cerr);
}
