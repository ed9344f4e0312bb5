// A flight plan file read once into the one record that every command passes down: its title,
// its bytes, and its waypoints as the unit's import will take them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "panelhost/geo/geo_point.h"
#include "panelhost/plan/plan_lines.h"
#include "panelhost/plan/plan_route.h"

namespace plan {

// The unit's import takes every waypoint line whose coordinates scan, in plan order, whatever
// lines stand before or between them; it skips the others and numbers the rest without gaps.
// An XML plan becomes the text the unit imports (plan_text.h): its bytes are that text, and
// its waypoints what the unit takes from it, each with the line of its XML element.
struct FlightPlan {
    std::filesystem::path path;        // the file read, absolute
    std::string title;                 // its "title=" value (an XML plan's title), or the file name
    std::string bytes;                 // what the unit's copy PLAN.PLN holds: a text plan byte
                                       // for byte, an XML plan written as text
    std::vector<Waypoint> waypoints;   // what the unit imports, in plan order (2 to 99)
    std::vector<int> skipped_lines;    // waypoint lines it skips, from 1, in plan order
    PlanFormat format = PlanFormat::kText;   // the kind of file read, told by its content
};

// Reads `path` once and tells its kind by its content: XML (after a UTF-8 byte-order mark and
// blanks, a '<') of the simulator or of the planner, or else text. Throws PlanError (absolute
// file:line where there is one) when the path is a folder, the file cannot be read or is larger
// than kMaxPlanBytes (refused before it is read), is UTF-16 or holds a NUL byte, is malformed
// XML, has a waypoint whose position is not a number or out of range, has no waypoints, fewer
// than two usable ones, or more than the unit's 99 (refused whole: a route cut short would end
// its flight elsewhere). Prints nothing: the caller names the skipped lines once, where its
// user looks.
FlightPlan ReadFlightPlan(const std::filesystem::path& path);

// The same on bytes already read; `path` names them in messages.
FlightPlan ParseFlightPlan(const std::filesystem::path& path, std::string bytes);

// What a skipped waypoint line lacks, for the messages that name it.
inline constexpr const char* kSkippedLineReason =
    "no coordinates like N47* 26.98', W122* 18.50'";

// The skipped lines named for a message: "line 5 skipped", "lines 5, 7 skipped", "lines 5, 7,
// 9 and 4 more skipped". `lines` is not empty.
std::string SkippedLinesText(const std::vector<int>& lines);

// Where a flight of the plan starts: its first waypoint, heading for the second; or, with
// before_nm, that far back against the course to the second, heading for the first (an aircraft
// that settles for minutes starts there).
struct PlanStart {
    geo::GeoPoint position;
    double course_true_deg;   // initial geodesic course, [0, 360)
};
PlanStart StartOf(const FlightPlan& plan, double before_nm = 0);

}  // namespace plan
