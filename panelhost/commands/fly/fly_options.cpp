// The command line of `panelhost fly`.
#include "panelhost/commands/fly/fly_options.h"

#include "panelhost/commands/command_error.h"
#include "panelhost/commands/flight_options.h"
#include "panelhost/commands/fly/flightgear_flight.h"
#include "panelhost/flightgear/speed_up.h"

namespace fly {

using commands::CommandError;

// kMostSpeedUp is written into the text, so the range shown for --speed-up is the same bound
// ParseFlyOptions checks.
std::string FlyUsage() {
    return std::string(
               "usage: panelhost fly [PLAN.PLN] [options]\n"
               "Flies the route of a flight plan with the unit steering the autopilot; without\n"
               "PLAN.PLN, the sample examples/sample-route.PLN beside panelhost. The plan is the\n"
               "unit's text, or an XML plan of the simulator or the planner, which the unit's\n"
               "working directory gets as that text (see panelhost plan --help).\n") +
           commands::kAircraftOptionsUsage +
           "  --max-hours H         give up after H simulated hours (default 24)\n"
           "  --snapshot-every MIN  also write panel-MMMM.png every MIN simulated minutes\n"
           "  --realtime            run at 18 cycles a second instead of as fast as possible\n"
           "  --flightgear start | [HOST:]PORT\n"
           "                        fly FlightGear's aircraft instead: one panelhost starts, or\n"
           "                        one already running with its property server at PORT (HOST\n"
           "                        default 127.0.0.1), started as --flightgear start starts it.\n"
           "                        Its own wind, temperature and variation, its time. One it\n"
           "                        started and that hangs mid-flight, panelhost starts again\n"
           "                        where the aircraft was, three times at most\n"
           "  --speed-up N          FlightGear's rate during the flight, 0.25 to " +
           std::to_string(flightgear::kMostSpeedUp) + " (default 1)\n" +
           commands::kFlightGearStartUsage +
           "  --flightgear-wait S   with --flightgear [HOST:]PORT, wait up to S seconds (1 to 600)\n"
           "                        for a FlightGear started at the same time to listen and fly;\n"
           "                        without it, one that does not listen is refused at once\n" +
           "  --frame-timeout S     FlightGear silent for S seconds (no frame, no answer) counts\n"
           "                        as stopped, 1 to 600 (default 30)\n"
           "  --out DIR             output directory (default ./fly-out)\n"
           "  --dir DIR             working directory of the unit (default a new temporary one)\n"
           "  --module PATH         gauge module (default QOR_INS.gau beside panelhost)\n"
           "Writes track.csv and summary.txt into the output directory, and route.png and "
           "panel.png\n"
           "where panelhost is built with pictures.\n"
           "Exit status 0: the last waypoint was reached; 1: HOLD was released, the time limit came\n"
           "first or FlightGear went during the flight; 2: bad options, an unusable plan, a module\n"
           "that cannot be loaded, or a FlightGear that cannot be reached or flown.\n";
}

// Each word goes through the ScanOptions callback. Aircraft options and FlightGear start options
// are tried first, then this command's own options, then the plan path. The checks that depend on
// several options run after the scan, so they see the complete command line whatever order the
// options were given in.
FlyOptions ParseFlyOptions(std::span<const std::string> args) {
    FlyOptions options;
    // Records that a plan path was taken, so a second bare word is refused.
    bool have_plan = false;
    // The aircraft option words as given, handed to CheckFlightGearOptions with the parsed
    // aircraft.
    std::vector<std::string> aircraft_options;
    commands::FlightGearStart start;
    std::string start_option;
    // speed_up has a default of 1, so only this flag tells whether --speed-up was given.
    bool speed_up_given = false;
    bool frame_timeout_given = false;
    commands::ScanOptions(args, [&](const std::string& word,
                                    const std::function<std::string()>& value) {
        // A word taken as an aircraft option is also recorded, then the callback returns before
        // the checks below.
        if (commands::TakeAircraftOption(word, value, options.aircraft)) {
            aircraft_options.push_back(word);
            return;
        }
        if (commands::TakeFlightGearStartOption(word, value, start, start_option)) return;
        if (word == "--help" || word == "-h") {
            options.help = true;
        } else if (word == "--realtime") {
            options.realtime = true;
        } else if (word == "--max-hours") {
            // OptionNumber bounds each value, here 0.001 to 1000 hours; for example --max-hours 0
            // is refused.
            options.max_hours = commands::OptionNumber(word, value(), 0.001, 1000);
        } else if (word == "--snapshot-every") {
            options.snapshot_every_min = commands::OptionNumber(word, value(), 0.1, 60000);
        } else if (word == "--out") {
            options.out = value();
        } else if (word == "--dir") {
            options.dir = value();
        } else if (word == "--module") {
            options.module = value();
        } else if (word == "--flightgear") {
            options.flightgear = value();
            // The word start is left for the start options. Any other value is checked at once as
            // [HOST:]PORT, so a malformed endpoint fails before any file is read or made.
            if (*options.flightgear != commands::kStartFlightGear) {
                CheckFlightGearEndpoint(*options.flightgear);
            }
        } else if (word == "--speed-up") {
            options.speed_up =
                commands::OptionNumber(word, value(), 0.25, flightgear::kMostSpeedUp);
            speed_up_given = true;
        } else if (word == "--flightgear-wait") {
            options.flightgear_wait_s = commands::OptionNumber(word, value(), 1, 600);
        } else if (word == "--frame-timeout") {
            options.frame_timeout_s = commands::OptionNumber(word, value(), 1, 600);
            frame_timeout_given = true;
        } else if (word.rfind("-", 0) == 0 && word.size() > 1) {
            throw CommandError(word + ": unknown option");
        } else if (have_plan) {
            throw CommandError(word + ": only one flight plan can be flown at a time");
        } else {
            options.plan = word;
            have_plan = true;
        }
    });
    // These checks run after the scan because they need the aircraft, the start options and
    // --flightgear together.
    commands::CheckAircraftOptions(options.aircraft);
    options.flightgear_start = commands::CheckFlightGearOptions(
        options.flightgear, start, start_option, options.aircraft, aircraft_options);
    // FlightGear paces its own time, so --realtime is refused with it, and --flightgear-wait is
    // refused with a FlightGear that panelhost starts itself.
    if (options.flightgear) {
        if (options.realtime) {
            throw CommandError("--realtime: FlightGear's time paces its flight; use "
                               "--speed-up");
        }
        if (options.flightgear_wait_s && options.flightgear_start) {
            throw CommandError("--flightgear-wait: for a FlightGear started beside panelhost; "
                               "--flightgear start waits for its own");
        }
    } else if (options.flightgear_wait_s) {
        throw CommandError("--flightgear-wait: waits for a running FlightGear, only with "
                           "--flightgear [HOST:]PORT");
    } else if (speed_up_given) {
        throw CommandError("--speed-up: sets FlightGear's rate, only with --flightgear");
    } else if (frame_timeout_given) {
        throw CommandError("--frame-timeout: bounds FlightGear's silence, only with "
                           "--flightgear");
    }
    return options;
}

}  // namespace fly
