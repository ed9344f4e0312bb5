// The commands of the panelhost program. Each takes the words after its name and returns the
// process's exit status; a word it does not understand gives a message and status 2.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ProgramCommand {
    std::string_view name;
    std::string_view usage;     // the command's line in the help text
    std::string_view summary;   // what it does, a few lines
    int (*main)(const std::vector<std::string>& arguments);
};

// `panelhost run`'s line in the help texts, its own and the program's.
inline constexpr std::string_view kRunUsage =
    "panelhost run [--module PATH] [--dir DIR] SCENARIO...";

// `panelhost plan`'s lines in the help texts.
inline constexpr std::string_view kPlanUsage =
    "panelhost plan show PLAN | panelhost plan convert PLAN OUT.PLN";

int PlanCommandMain(const std::vector<std::string>& arguments);
int RunCommandMain(const std::vector<std::string>& arguments);
int FlyCommandMain(const std::vector<std::string>& arguments);
int WindowCommandMain(const std::vector<std::string>& arguments);
