// `panelhost fly`: flies the route of a flight plan with the loaded module steering the
// aircraft, then leaves the track, a summary and, where built with pictures, the route map and
// the panel picture.
#include <filesystem>
#include <iostream>
#include <optional>
#include <unistd.h>

#include "host/unit_files.h"
#include "panelhost/commands/command_error.h"
#include "panelhost/commands/command_line.h"
#include "panelhost/commands/flight_options.h"
#include "panelhost/commands/fly/flight_outputs.h"
#include "panelhost/commands/fly/flight_pictures.h"
#include "panelhost/commands/fly/flightgear_flight.h"
#include "panelhost/commands/fly/fly_options.h"
#include "panelhost/commands/fly/route_flight.h"
#include "panelhost/commands/report_error.h"
#include "panelhost/drawing/panel_picture.h"
#include "panelhost/flight/hosted_unit.h"
#include "panelhost/plan/flight_plan.h"
#include "panelhost/plan/work_copy.h"
#include "panelhost/modulehost/beside_program.h"
#include "panelhost/modulehost/panel_host.h"
#include "panelhost/modulehost/work_directory.h"

namespace fs = std::filesystem;

namespace fly {
namespace {

// create_directories also makes missing parents and succeeds when the directory already exists; an
// existing file of that name is refused. The result is absolute, so later joins such as out_dir /
// "track.csv" do not depend on the current directory.
fs::path MakeOutputDirectory(const fs::path& out) {
    std::error_code error;
    fs::create_directories(out, error);
    if (error || !fs::is_directory(out)) {
        throw commands::CommandError(out.string() + ": cannot make the output directory" +
                                     (error ? ": " + error.message() : ""));
    }
    return fs::absolute(out);
}

// The cheap refusals (--snapshot-every without pictures, a bad --dir, an unreadable plan) come
// before anything is created. After that: output and working directories, the plan copied in, the
// module loaded, the flight, then the outputs. Thrown errors go to FlyCommandMain; the return
// value is the exit status.
int Run(const FlyOptions& options) {
    // snapshot_every_min is 0 unless --snapshot-every was given, so only that option is refused
    // here.
    if (options.snapshot_every_min > 0 && !FlightPicturesAvailable()) {
        throw commands::CommandError(
            "--snapshot-every: this panelhost was built without pictures");
    }
    if (options.dir) commands::CheckWorkDirectoryOption(*options.dir);
    const plan::FlightPlan flight_plan =
        plan::ReadFlightPlan(options.plan.empty() ? SamplePlanPath() : options.plan);
    // A skipped waypoint line only prints a warning as path:line; the flight goes on with the
    // waypoints that were read.
    for (const int line : flight_plan.skipped_lines) {
        std::cerr << flight_plan.path.string() << ':' << line << ": warning: waypoint line with "
                  << plan::kSkippedLineReason << "; skipped\n";
    }
    const std::vector<plan::Waypoint>& route = flight_plan.waypoints;
    const fs::path out_dir = MakeOutputDirectory(options.out);
    const fs::path module = fs::absolute(options.module.value_or(DefaultModulePath()));

    // Optional, because the directory is either the one given with --dir or one the default
    // constructor makes.
    std::optional<WorkDirectory> work;
    if (options.dir) {
        work.emplace(*options.dir);
    } else {
        work.emplace();
    }
    // The plan is copied into the working directory before the module is loaded, so it is already
    // there when set-up clicks PLAN and the unit imports it.
    plan::CopyToWorkDirectory(flight_plan, work->path());
    // The panel is declared before host and unit, which are given its address, so it is destroyed
    // after both.
    PanelPicture panel;
    PanelHost host(module, &panel);
    flight::HostedUnit unit(host, &panel);

    FlightSettings settings;
    settings.aircraft = options.aircraft;
    settings.max_hours = options.max_hours;
    settings.snapshot_every_min = options.snapshot_every_min;
    settings.realtime = options.realtime;
    // Only a terminal on stdout gets the progress line rewritten in place; a pipe or file gets
    // plain lines.
    settings.terminal = isatty(STDOUT_FILENO) != 0;
    settings.work_dir = work->path();
    settings.out_dir = out_dir;

    const std::string& title = flight_plan.title;
    std::optional<FlightGearSettings> flightgear;
    std::optional<FlightGearFlight> flightgear_flight;
    // The FlightGearFlight is built before the banner is printed, so an error its constructor
    // throws ends the command before anything about the flight is shown.
    if (options.flightgear) {
        flightgear = FlightGearSettings{*options.flightgear, options.flightgear_start,
                                        options.speed_up, options.frame_timeout_s,
                                        options.flightgear_wait_s};
        flightgear_flight.emplace(*flightgear, flight_plan, std::cout);
    }
    const std::string aircraft_text =
        flightgear ? FlightGearSettingsText(*flightgear)
                   : SettingsText(options.aircraft) +
                         (options.realtime ? ", real time" : ", fast time");
    std::cout << "Flying " << title << " (" << flight_plan.path.string() << "): " << route.size()
              << " waypoints\n  " << aircraft_text << "\n  working directory "
              << work->path().string() << "\n" << std::flush;
    const FlightResult result =
        flightgear_flight ? flightgear_flight->Fly(unit, route, settings, std::cout)
                   : Fly(unit, route, settings, std::cout);

    // track.csv comes first in the list of written files, then any pictures; summary.txt is
    // written but is not in the list PrintSummary gets.
    std::vector<fs::path> files = {out_dir / "track.csv"};
    WriteTrackCsv(result, files.front());
    const std::string subtitle =
        flightgear ? FlightGearSettingsText(*flightgear) : SettingsText(options.aircraft);
    for (fs::path& picture : WriteFlightPictures(unit, result, title, subtitle, out_dir)) {
        files.push_back(std::move(picture));
    }
    WriteSummaryFile(result, out_dir / "summary.txt");
    PrintSummary(result, files, std::cout);
    // The host is closed only after the pictures, which read the unit, have been written.
    host.Close();
    // Exit 0 only for kReachedLast; every other end gives 1.
    return result.end == FlightEnd::kReachedLast ? 0 : 1;
}

}  // namespace
}  // namespace fly

// --help prints the usage and returns 0 without checking the other options against each other any
// further or flying.
int FlyCommandMain(const std::vector<std::string>& arguments) {
    try {
        const fly::FlyOptions options = fly::ParseFlyOptions(arguments);
        if (options.help) {
            std::cout << fly::FlyUsage();
            return 0;
        }
        return fly::Run(options);
    } catch (const std::exception& error) {
        // Bad options or plan, a module that cannot be loaded, files that cannot be written,
        // a FlightGear that cannot be flown or goes before the flight begins.
        return commands::ReportError("fly", error, std::cerr);
    }
}
