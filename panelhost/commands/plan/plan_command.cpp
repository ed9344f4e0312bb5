// `panelhost plan`: its command line, then a plan shown or converted.
#include <iostream>
#include <string>
#include <vector>

#include "panelhost/commands/command_error.h"
#include "panelhost/commands/command_line.h"
#include "panelhost/commands/plan/plan_listing.h"
#include "panelhost/commands/report_error.h"
#include "panelhost/plan/flight_plan.h"
#include "panelhost/plan/plan_bytes.h"
#include "panelhost/plan/plan_text.h"
#include "panelhost/plan/work_copy.h"

namespace {

// The precision and size-limit numbers are streamed from `plan::kMinuteDecimals` and
// `plan::kMaxPlanBytes`; the rest of the text is fixed.
void PrintPlanUsage(std::ostream& out) {
    out << "usage: " << kPlanUsage << "\n"
        << "Reads a flight plan as fly and window read it: the unit's text plan, the simulator's\n"
           "XML plan (<SimBase.Document>, older and newer versions) or the planner's XML plan\n"
           "(<LittleNavmap>, .lnmpln), told apart by their content, not by the file's name.\n"
           "  show PLAN             lists the waypoints as the unit imports them, numbered 01,\n"
           "                        02, ... as the unit numbers them, each with its line in PLAN\n"
           "                        and its leg's great-circle distance (WGS84), the total, and\n"
           "                        the waypoint lines the unit skips because their coordinates\n"
           "                        do not read; every other waypoint line is imported, in order,\n"
           "                        whatever lines stand before or between them\n"
           "  convert PLAN OUT.PLN  writes PLAN as the unit's text plan to OUT.PLN, the text fly\n"
           "                        and window put in the unit's working directory as PLAN.PLN\n"
           "                        (a text plan is written byte for byte as it is)\n"
           "  --help                this text\n"
           "Precision: an XML plan's positions are written with minutes to "
        << plan::kMinuteDecimals
        << " decimals (0.0001',\n"
           "0.19 m). The unit keeps a waypoint as 32-bit floats of radians, 0.4 to 1.5 m apart,\n"
           "so the text loses nothing the unit could hold; the two decimals of the simulator's\n"
           "own text plans (18.5 m) would lose up to 9 m.\n"
           "Limits: a plan of more than 99 waypoints, the unit's most, is refused whole rather\n"
           "than cut short. A file larger than "
        << plan::kMaxPlanBytes
        << " bytes (1 MiB) is refused unread; so are UTF-16\n"
           "text, malformed XML and waypoints without a position that reads as one, each named\n"
           "with its file and line. A refused plan writes nothing.\n"
           "Exit status 0: done; 2: bad usage, or a plan that cannot be read or written.\n";
}

// Reports bad usage by throwing `commands::CommandError`; reading and writing errors come from the
// plan calls. `PlanCommandMain` turns any of these into one line and an exit status.
int Run(const std::vector<std::string>& arguments) {
    // Scans the options before looking at the action, so --help anywhere prints the usage. The
    // scan stops at the first word it acts on: "--bogus --help" throws at --bogus, while "--help
    // --bogus" prints the usage.
    for (const std::string& word : arguments) {
        if (word == "--help" || word == "-h") {
            PrintPlanUsage(std::cout);
            return 0;
        }
        // A word must be longer than one character to count as an option. A lone "-" is therefore
        // an ordinary word, such as a path.
        if (word.size() > 1 && word.starts_with('-')) {
            throw commands::CommandError(word + ": unknown option (see panelhost plan --help)");
        }
    }
    // With no arguments, the action is empty, and the last throw below reports "no action named".
    const std::string action = arguments.empty() ? "" : arguments[0];
    // `show` takes exactly one path. Any other count falls through to the usage error below.
    if (action == "show" && arguments.size() == 2) {
        plan_command::WritePlanListing(plan::ReadFlightPlan(arguments[1]), std::cout);
        return 0;
    }
    // The whole plan is read before anything is written, so a plan that cannot be read leaves
    // OUT.PLN untouched.
    if (action == "convert" && arguments.size() == 3) {
        const plan::FlightPlan flight_plan = plan::ReadFlightPlan(arguments[1]);
        plan::WritePlanFile(flight_plan, arguments[2]);
        std::cout << arguments[2] << ": " << flight_plan.waypoints.size() << " waypoints of "
                  << flight_plan.path.string() << " (" << plan::FormatName(flight_plan.format)
                  << ") written as text\n";
        return 0;
    }
    // The action is known, but it came with the wrong number of words.
    if (action == "show" || action == "convert") {
        throw commands::CommandError(action + ": usage: " + std::string(kPlanUsage));
    }
    throw commands::CommandError(
        (action.empty() ? std::string("no action named") : "\"" + action + "\": no such action") +
        "; show or convert (see panelhost plan --help)");
}

}  // namespace

// The entry point `kCommands` dispatches to for "plan". `commands::ReportError` writes one line to
// std::cerr. Its status is a `CommandError`'s or a `flightgear::BridgeError`'s own exit code, and
// 2 for any other `std::exception`.
int PlanCommandMain(const std::vector<std::string>& arguments) {
    try {
        return Run(arguments);
    } catch (const std::exception& error) {
        // Bad usage, a plan that cannot be read, a text that cannot be written.
        return commands::ReportError("plan", error, std::cerr);
    }
}
