// A program run beside a headless FlightGear of its own.
#include "panelhost/flightgear/fgbridge_launch.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "panelhost/flightgear/child_process.h"
#include "panelhost/flightgear/flightgear_launcher.h"
#include "panelhost/plan/flight_plan.h"

namespace flightgear {

const char* const kLaunchUsage =
    "       fgbridge launch --dir DIR --plan PLAN [--before NM] [--aircraft NAME]\n"
    "                       [--altitude FT] [--airspeed KT] [--wind DIR@KT] [--at-once]\n"
    "                       -- PROGRAM [ARG...]\n"
    "         starts a headless FlightGear (its files in DIR) with its aircraft flying at the\n"
    "         plan's start, as panelhost's --flightgear start does, runs PROGRAM once it flies,\n"
    "         and ends FlightGear when PROGRAM ends; PROGRAM finds it through FLIGHTGEAR_PORT,\n"
    "         FLIGHTGEAR_PID, FLIGHTGEAR_DISPLAY, FLIGHTGEAR_PLAN and FLIGHTGEAR_START\n"
    "         (\"LAT LON HEADING\"). --at-once runs PROGRAM as soon as FlightGear's process has\n"
    "         started, for a program that waits for it itself (panelhost fly's\n"
    "         --flightgear-wait) and is slow to start; it is run anew if FlightGear is started\n"
    "         once more. Exit: PROGRAM's; 77 when FlightGear, Xvfb or dbus-daemon is not\n"
    "         installed\n";

namespace {

// The exit status LaunchBeside returns when Xvfb, dbus-daemon or fgfs cannot be found, as the
// usage text promises.
constexpr int kSkipped = 77;

struct LaunchArguments {
    std::string dir;
    std::string plan;
    double before_nm = 0;
    LaunchSettings settings;
    std::vector<std::string> program;
    bool at_once = false;
};

// Only a number filling the whole text counts: "12ft" stops at "f", so used is 2 and nothing is
// returned. stod throws when no digits lead or the value is out of range; the catch turns that
// into nothing too.
std::optional<double> Number(std::string_view text) {
    try {
        std::size_t used = 0;
        const double value = std::stod(std::string(text), &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// Nothing, with the reason printed, when the command line cannot be read.
std::optional<LaunchArguments> Parse(const std::vector<std::string_view>& args) {
    LaunchArguments parsed;
    // A launched FlightGear is always headless; no option turns this off.
    parsed.settings.headless = true;
    std::size_t i = 0;
    // Options come in pairs up to "--": the option at i and its value at i + 1.
    for (; i < args.size() && args[i] != "--"; i += 2) {
        const std::string_view option = args[i];
        if (option == "--at-once") {
            parsed.at_once = true;
            // With the loop's i += 2, this moves on by one word only.
            --i;   // a flag: no value follows
            continue;
        }
        // A value that is missing, or is the "--" itself, is refused rather than taken as a value.
        if (i + 1 >= args.size() || args[i + 1] == "--") {
            std::cerr << "fgbridge launch: " << option << " needs a value\n";
            return std::nullopt;
        }
        const std::string_view value = args[i + 1];
        // Read for every option but used only by the numeric ones.
        std::optional<double> number = Number(value);
        if (option == "--dir") {
            parsed.dir = value;
        } else if (option == "--plan") {
            parsed.plan = value;
        } else if (option == "--aircraft") {
            parsed.settings.aircraft = value;
        } else if (option == "--wind" && ParseWind(value)) {
            parsed.settings.wind = ParseWind(value);
        } else if (option == "--before" && number && *number >= 0) {
            parsed.before_nm = *number;
        } else if (option == "--altitude" && number) {
            parsed.settings.altitude_ft = *number;
        } else if (option == "--airspeed" && number) {
            parsed.settings.airspeed_kt = *number;
        } else {
            std::cerr << "fgbridge launch: cannot take " << option << " " << value << "\n";
            return std::nullopt;
        }
    }
    // ++i steps over the "--". Without a "--", i is already past the end, the program stays empty
    // and the check below refuses the line.
    for (++i; i < args.size(); ++i) parsed.program.emplace_back(args[i]);
    if (parsed.dir.empty() || parsed.plan.empty() || parsed.program.empty()) {
        std::cerr << "fgbridge launch: --dir, --plan and a program after -- are needed\n";
        return std::nullopt;
    }
    return parsed;
}

}  // namespace

int LaunchBeside(const std::vector<std::string_view>& args) {
    const std::optional<LaunchArguments> parsed = Parse(args);
    if (!parsed) return 2;
    // These two are looked for on PATH only; fgfs is also looked for in /usr/games.
    for (const char* program : {"Xvfb", "dbus-daemon"}) {
        if (FindProgram(program).empty()) {
            std::cerr << "fgbridge launch: " << program << " is not installed\n";
            return kSkipped;
        }
    }
    if (FindProgram("fgfs", {"/usr/games"}).empty()) {
        std::cerr << "fgbridge launch: FlightGear (fgfs) is not installed\n";
        return kSkipped;
    }
    const plan::PlanStart plan_start =
        plan::StartOf(plan::ReadFlightPlan(parsed->plan), parsed->before_nm);
    const StartPoint start{plan_start.position.lat_deg, plan_start.position.lon_deg,
                           plan_start.course_true_deg};
    const auto started = std::chrono::steady_clock::now();
    FlightGearLauncher launcher(parsed->settings, parsed->dir, std::cout);
    // With latitude 51.5, longitude -0.12 and course 270 this gives "51.500000 -0.120000 270.0".
    char where[96];
    std::snprintf(where, sizeof where, "%.6f %.6f %.1f", start.lat_deg, start.lon_deg,
                  start.heading_true_deg);
    // Declared after the launcher, so that the program ends before FlightGear.
    ChildProcess program;
    // The launcher's port, pid and display are read when the lambda runs, so each FlightGear start
    // passes its own. Assigning to program ends a child started before, with a 5 s grace.
    const auto run_program = [&] {
        ChildCommand command;
        command.argv = parsed->program;
        command.environment = {"FLIGHTGEAR_PORT=" + std::to_string(launcher.port()),
                               "FLIGHTGEAR_PID=" + std::to_string(launcher.fgfs_pid()),
                               "FLIGHTGEAR_DISPLAY=" + launcher.display(),
                               "FLIGHTGEAR_PLAN=" + parsed->plan,
                               std::string("FLIGHTGEAR_START=") + where};
        program = ChildProcess::Start(command);
    };
    // The program makes its own bridge: this one's stream port is let go first, or, with the
    // program started beside FlightGear, never taken. A FlightGear started once more has new
    // ports: the program started for the first is ended and started anew.
    if (parsed->at_once) {
        launcher.set_on_fgfs_started(run_program);
        launcher.LaunchForAnother(start);
    } else {
        launcher.Launch(start);
    }
    // Flushed because a child given no log writes to panelhost's own stdout, so this line must be
    // out before the program starts.
    std::printf("FlightGear flying after %.0f s\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started)
                    .count());
    std::fflush(stdout);
    // Without --at-once the program starts only after Launch has returned with the aircraft
    // flying.
    if (!parsed->at_once) run_program();
    // The program's exit status, or 128 plus the signal that ended it; then FlightGear is ended as
    // the launcher goes out of scope.
    return program.Wait();
}

}  // namespace flightgear
