// The command line of `panelhost window`.
#include "panelhost/commands/window/window_options.h"

#include <algorithm>

#include "panelhost/commands/command_error.h"
#include "panelhost/commands/flight_options.h"
#include "panelhost/commands/window/key_map.h"
#include "panelhost/flightgear/speed_up.h"

namespace window {

using commands::CommandError;

namespace {

// The text is split at its first comma; latitude stops 0.1 degree short of each pole.
geo::GeoPoint ParseStart(const std::string& text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        throw CommandError("--at: \"" + text + "\" is not LAT,LON (for example 47.45,-122.31)");
    }
    // Everything after the first comma is handed to OptionNumber as the longitude text.
    return {commands::OptionNumber("--at latitude", text.substr(0, comma), -89.9, 89.9),
            commands::OptionNumber("--at longitude", text.substr(comma + 1), -180, 180)};
}

}  // namespace

WindowOptions ParseWindowOptions(std::span<const std::string> args) {
    WindowOptions options;
    bool have_plan = false;
    // The words of options that set the aircraft or its start are collected so
    // CheckFlightGearOptions can weigh them against a FlightGear binding.
    std::vector<std::string> aircraft_options;
    commands::FlightGearStart start;
    std::string start_option;
    // ScanOptions calls this once for each word; value() supplies that option's argument.
    commands::ScanOptions(args, [&](const std::string& word,
                                    const std::function<std::string()>& value) {
        // Aircraft options are offered to their shared parser first, so its words are never
        // matched by the branches below.
        if (commands::TakeAircraftOption(word, value, options.aircraft)) {
            aircraft_options.push_back(word);
            return;
        }
        // FlightGear start options are consumed here and kept in `start` and `start_option` for
        // the check after the scan.
        if (commands::TakeFlightGearStartOption(word, value, start, start_option)) return;
        if (word == "--help" || word == "-h") {
            options.help = true;
        } else if (word == "--flightgear") {
            options.flightgear = value();
        } else if (word == "--at") {
            options.at = ParseStart(value());
            aircraft_options.push_back(word);
        } else if (word == "--heading") {
            options.heading_deg = commands::OptionNumber(word, value(), 0, 360);
            aircraft_options.push_back(word);
        } else if (word == "--scale") {
            // The value is range-checked as a number and then truncated, so a fractional scale
            // within 1 to 4 keeps only its whole part.
            options.scale = static_cast<int>(commands::OptionNumber(word, value(), 1, 4));
        } else if (word == "--rate") {
            const std::string text = value();
            // The range check comes first and membership in kRates second: 3 lies within 1 to 64
            // but is refused because it is not a listed rate.
            const double rate = commands::OptionNumber(word, text, 1, 64);
            if (std::find(std::begin(flight::kRates), std::end(flight::kRates), rate) ==
                std::end(flight::kRates)) {
                throw CommandError(word + ": " + text + " is not one of 1 2 4 8 16 64");
            }
            options.rate = static_cast<int>(rate);
        } else if (word == "--stats") {
            options.stats = true;
        } else if (word == "--dir") {
            options.dir = value();
        } else if (word == "--module") {
            options.module = value();
        } else if (word == "--record") {
            options.record = value();
        } else if (word.rfind("-", 0) == 0 && word.size() > 1) {
            throw CommandError(word + ": unknown option");
        } else if (have_plan) {
            throw CommandError(word + ": only one flight plan can be opened at a time");
        } else {
            options.plan = word;
            have_plan = true;
        }
    });
    // The cross-checks run after the whole scan, so they see every option whatever its place on
    // the command line.
    commands::CheckAircraftOptions(options.aircraft);
    options.flightgear_start = commands::CheckFlightGearOptions(
        options.flightgear, start, start_option, options.aircraft, aircraft_options);
    // The rate limit applies only when FlightGear is bound and a rate was given; otherwise any
    // listed rate passes.
    if (options.flightgear) {
        if (options.rate && *options.rate > flightgear::kMostSpeedUp) {
            throw CommandError("--rate: FlightGear runs at most " +
                               std::to_string(flightgear::kMostSpeedUp) + " times as fast");
        }
    }
    return options;
}

std::string WindowUsage() {
    // The first text is made a std::string so that the chain of + that follows builds one string
    // from string literals and the shared usage texts.
    return std::string(
               "usage: panelhost window [PLAN.PLN] [options]\n"
               "Opens the unit in a desktop window with a moving map beside it; the simulated\n"
               "aircraft flies in real time (or faster) and follows the unit's heading bug\n"
               "while HOLD steers. A plan named here or dropped on the window (the unit's text,\n"
               "or an XML plan of the simulator or the planner written as that text: see\n"
               "panelhost plan --help) is copied to PLAN.PLN in the working directory and\n"
               "imported as by a click on the lower-left screw. The aircraft starts at the plan's\n"
               "first waypoint heading for the second; without a plan and without --at, at the\n"
               "first waypoint of the sample route (examples/sample-route.PLN), which is then not\n"
               "imported.\n") +
           commands::kAircraftOptionsUsage +
           "  --at LAT,LON          start position, degrees, north and east positive\n"
           "  --heading DEG         start heading, degrees true\n"
           "  --rate N              time acceleration at start: 1 2 4 8 16 64 (default 1)\n"
           "  --flightgear start | [HOST:]PORT\n"
           "                        bind the unit to FlightGear's aircraft instead: one panelhost\n"
           "                        starts beside the window (set up for cruise, its autopilot\n"
           "                        on), or one running with its property server at PORT: the\n"
           "                        unit steers its autopilot's heading bug, the time keys set\n"
           "                        FlightGear's rate (up to 8) and pause freezes it\n" +
           commands::kFlightGearStartUsage +
           "  --scale N             face pixels per unit pixel as the window opens, 1 to 4\n"
           "                        (default: the largest that fits the display; one that\n"
           "                        does not fit is refused). Resized, the window takes the\n"
           "                        largest that fits it\n"
           "  --dir DIR             working directory of the unit, where WAYPOINTS.DAT stays\n"
           "                        (default the current directory)\n"
           "  --module PATH         gauge module (default QOR_INS.gau beside panelhost)\n"
           "  --record FILE         write the session as a scenario that `panelhost run FILE`\n"
           "                        replays: the unit's files at the start, every host\n"
           "                        variable set, cycle, click and held-key repeat, and at the\n"
           "                        end what the displays, lamps, heading bug and files show\n"
           "  --stats               on exit print cycles, frames, frame times, the last\n"
           "                        heading bug, the TO waypoint changes and the strip's\n"
           "                        messages\n"
           "Mouse: a left click on the face works the control under the pointer (the pointer\n"
           "turns into a hand there); holding WPT INC steps on. The wheel zooms the map.\n"
           "Keys:\n" +
           KeyMapText() +
           "Exit status 0: closed; 2: bad options, an unusable plan, no display, or a module\n"
           "that cannot be loaded.\n";
}

}  // namespace window
