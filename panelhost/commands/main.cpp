// panelhost: the stand-in panel host. Loads a gauge module as the simulator's panel system
// does and drives it; see `panelhost --help`.
#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "panelhost/commands/command_line.h"

namespace {

// The commands `main` can dispatch to, in the order `PrintHelp` lists them. `main` matches the
// first word against each `name` in turn. `PrintHelp` prints each `usage` and then splits its
// `summary` at every '\n' to indent the lines, so a summary's line breaks are its only formatting.
constexpr std::array kCommands = {
    ProgramCommand{
        "run", kRunUsage,
        "Runs scenario files, each against a freshly loaded module in a new empty temporary\n"
        "working directory (removed afterwards), or in DIR with --dir (kept). Prints a\n"
        "FILE:LINE message for each expectation that fails and ends with \"N passed, N failed\".\n"
        "Exit status 0: all held; 1: an expectation failed; 2: a scenario could not be read\n"
        "or run, or the module could not be loaded. See panelhost run --help.",
        RunCommandMain},
    ProgramCommand{
        "fly", "panelhost fly [PLAN.PLN] [options]",
        "Flies the route of a flight plan (default: examples/sample-route.PLN beside this\n"
        "program) with the unit steering a simulated aircraft, and writes track.csv (and,\n"
        "built with pictures, route.png and panel.png) into --out DIR (default ./fly-out).\n"
        "See panelhost fly --help for the options.\n"
        "Exit status 0: the last waypoint was reached; 1: HOLD released or time limit;\n"
        "2: bad options, an unusable plan, or a module that cannot be loaded.",
        FlyCommandMain},
    ProgramCommand{
        "window", "panelhost window [PLAN.PLN] [options]",
        "Opens the unit in a desktop window with a moving map beside it and flies a\n"
        "simulated aircraft in real time (time acceleration up to 64x), worked with the\n"
        "mouse and the keyboard. WAYPOINTS.DAT stays in --dir (default the current\n"
        "directory). See panelhost window --help for the options and keys.\n"
        "Exit status 0: closed; 2: bad options, an unusable plan, no display, or a module\n"
        "that cannot be loaded.",
        WindowCommandMain},
    ProgramCommand{
        "plan", kPlanUsage,
        "Reads a flight plan, the unit's text or an XML plan of the simulator or of the planner\n"
        "(.lnmpln), as fly and window read it. show: the waypoints as the unit imports them,\n"
        "the lines it skips and the great-circle distance; convert: the plan as the unit's\n"
        "text, minutes to four decimals. More than 99 waypoints are refused, not cut.\n"
        "Exit status 0: done; 2: bad usage, or a plan that cannot be read or written.",
        PlanCommandMain},
};

// Writes to whichever stream it is given: `main` passes std::cerr when no command is named (exit
// 2) and std::cout when help is asked for (exit 0).
void PrintHelp(std::ostream& out) {
    out << "panelhost: a stand-in panel host that loads a gauge module (default: QOR_INS.gau\n"
           "beside this program) and drives it as the simulator's panel system would.\n\n"
           "Commands:\n";
    for (const ProgramCommand& command : kCommands) {
        out << "  " << command.usage << "\n";
        std::string_view summary = command.summary;
        // Prints the summary one line at a time, each indented six spaces. For example, "A\nB"
        // prints "      A" and then "      B". A summary ending in '\n' prints no extra blank
        // line, because the rest after that '\n' is empty and the loop stops.
        while (!summary.empty()) {
            const auto end = summary.find('\n');
            out << "      " << summary.substr(0, end) << "\n";
            // With no '\n' left, the view is emptied, which ends the loop after the last line.
            summary = end == summary.npos ? std::string_view() : summary.substr(end + 1);
        }
        out << "\n";
    }
    out << "  panelhost --version\n      Prints the program's version.\n\n"
           "  panelhost --help\n      This text.\n\n"
           "The scenario language is described in docs/panel-builder-guide.md.\n";
}

}  // namespace

int main(int argc, char** argv) {
    // Skips argv[0], so words[0] is the command name, or a top-level option such as --help.
    const std::vector<std::string> words(argv + 1, argv + argc);
    // No arguments at all count as bad usage: the help goes to the error stream and the status is
    // 2.
    if (words.empty()) {
        PrintHelp(std::cerr);
        return 2;
    }
    // These words are recognised only in first place. A --help after a command name is passed to
    // that command, which prints its own usage.
    if (words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
        PrintHelp(std::cout);
        return 0;
    }
    if (words[0] == "--version") {
        std::cout << "panelhost " << INS_VERSION << "\n";
        return 0;
    }
    // The first command whose name matches gets the remaining words, without its own name. Its
    // return value is the program's exit status.
    for (const ProgramCommand& command : kCommands) {
        if (words[0] == command.name) {
            return command.main(std::vector<std::string>(words.begin() + 1, words.end()));
        }
    }
    // Any other first word, including an unknown option, is refused with status 2.
    std::cerr << "panelhost: unknown command \"" << words[0] << "\" (see panelhost --help)\n";
    return 2;
}
