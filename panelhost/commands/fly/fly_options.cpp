// The command line of `panelhost fly`.
#include "panelhost/commands/fly/fly_options.h"

#include "panelhost/flight/flight_error.h"
#include "panelhost/flight/flight_options.h"

namespace fly {

std::string FlyUsage() {
    return std::string(
               "usage: panelhost fly [PLAN.PLN] [options]\n"
               "Flies the route of a flight plan with the unit steering the autopilot; without\n"
               "PLAN.PLN, the sample examples/sample-route.PLN beside panelhost.\n") +
           flight::kAircraftOptionsUsage +
           "  --max-hours H         give up after H simulated hours (default 24)\n"
           "  --snapshot-every MIN  also write panel-MMMM.png every MIN simulated minutes\n"
           "  --realtime            run at 18 cycles a second instead of as fast as possible\n"
           "  --out DIR             output directory (default ./fly-out)\n"
           "  --dir DIR             working directory of the unit (default a new temporary one)\n"
           "  --module PATH         gauge module (default QOR_INS.gau beside panelhost)\n"
           "Writes track.csv and summary.txt into the output directory, and route.png and "
           "panel.png\n"
           "where panelhost is built with pictures.\n"
           "Exit status 0: the last waypoint was reached; 1: HOLD was released or the time "
           "limit\n"
           "came first; 2: bad options, an unusable plan, or a module that cannot be loaded.\n";
}

FlyOptions ParseFlyOptions(std::span<const std::string> args) {
    FlyOptions options;
    bool have_plan = false;
    flight::ScanOptions(args, [&](const std::string& word,
                                  const std::function<std::string()>& value) {
        if (flight::TakeAircraftOption(word, value, options.aircraft)) return;
        if (word == "--help" || word == "-h") {
            options.help = true;
        } else if (word == "--realtime") {
            options.realtime = true;
        } else if (word == "--max-hours") {
            options.max_hours = flight::OptionNumber(word, value(), 0.001, 1000);
        } else if (word == "--snapshot-every") {
            options.snapshot_every_min = flight::OptionNumber(word, value(), 0.1, 60000);
        } else if (word == "--out") {
            options.out = value();
        } else if (word == "--dir") {
            options.dir = value();
        } else if (word == "--module") {
            options.module = value();
        } else if (word.rfind("-", 0) == 0 && word.size() > 1) {
            throw flight::FlightError(word + ": unknown option");
        } else if (have_plan) {
            throw flight::FlightError(word + ": only one flight plan can be flown at a time");
        } else {
            options.plan = word;
            have_plan = true;
        }
    });
    flight::CheckAircraftOptions(options.aircraft);
    return options;
}

}  // namespace fly
