// A command ending on an error: "panelhost COMMAND: message" in one line, and the exit status
// the error's owner gives it (1 only for a flight FlightGear cut short).
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "panelhost/commands/command_error.h"
#include "panelhost/commands/report_error.h"
#include "panelhost/flightgear/bridge.h"
#include "panelhost/plan/plan_error.h"
#include "tests/support/case_name.h"

namespace {

using flightgear::BridgeError;
using flightgear::BridgeFailure;

// One expected report: the command name given to ReportError, the function that throws, the exact
// text written and the status returned.
struct ReportCase {
    const char* name;
    const char* command;
    std::function<void()> raise;
    const char* line;
    int status;
};

// Expected statuses: a CommandError gives 2 unless it carries a status of its own, and a
// BridgeError gives 1 only for kLost and 2 for kNotListening and kRefused. A PlanError, any other
// runtime error and a logic error all give 2.
const ReportCase kReportCases[] = {
    {"CommandErrorOfAnOption", "fly",
     [] { throw commands::CommandError("--tas: 5 is out of range (60 to 2000)"); },
     "panelhost fly: --tas: 5 is out of range (60 to 2000)\n", 2},
    {"CommandErrorWithItsOwnStatus", "window",
     [] { throw commands::CommandError("stopped", 3); }, "panelhost window: stopped\n", 3},
    {"FlightGearGoneBeforeTheFlight", "fly",
     [] { throw BridgeError(BridgeFailure::kLost, "FlightGear stopped answering", 12.5); },
     "panelhost fly: FlightGear stopped answering\n", 1},
    {"FlightGearNotListening", "window",
     [] {
         throw BridgeError(BridgeFailure::kNotListening,
                           "FlightGear is not listening on 127.0.0.1:1");
     },
     "panelhost window: FlightGear is not listening on 127.0.0.1:1\n", 2},
    {"FlightGearRefusing", "fly",
     [] { throw BridgeError(BridgeFailure::kRefused, "the autopilot did not engage"); },
     "panelhost fly: the autopilot did not engage\n", 2},
    {"PlanError", "window", [] { throw plan::PlanError("notes.PLN:2: no waypoint lines"); },
     "panelhost window: notes.PLN:2: no waypoint lines\n", 2},
    {"AnyOtherRuntimeError", "fly", [] { throw std::runtime_error("QOR_INS.gau: not found"); },
     "panelhost fly: QOR_INS.gau: not found\n", 2},
    {"ALogicError", "window", [] { throw std::out_of_range("vector::at"); },
     "panelhost window: vector::at\n", 2},
};

class ReportedError : public testing::TestWithParam<ReportCase> {};

TEST_P(ReportedError, IsOneLineAndItsOwnersStatus) {
    const ReportCase& c = GetParam();
    std::ostringstream out;
    // Starts at -1, which no case expects, so a report that never ran cannot pass as a status.
    int status = -1;
    try {
        c.raise();
        // FAIL() returns from the test, so a case whose function throws nothing never reaches the
        // checks below.
        FAIL() << "nothing thrown";
    } catch (const std::exception& error) {
        // Only exceptions derived from std::exception are caught; any other thrown type leaves the
        // test body uncaught.
        status = commands::ReportError(c.command, error, out);
    }
    // The whole output must match, trailing newline included, so the report is exactly one line.
    EXPECT_EQ(out.str(), c.line);
    EXPECT_EQ(status, c.status);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportedError, testing::ValuesIn(kReportCases), CaseName());

}  // namespace
