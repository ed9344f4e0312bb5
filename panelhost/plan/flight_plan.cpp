// Flight plan files read into the record the commands share.
#include "panelhost/plan/flight_plan.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

#include "panelhost/geo/geodesic.h"
#include "panelhost/plan/plan_error.h"

namespace plan {
namespace {

constexpr std::size_t kMaxWaypoints = 99;   // the unit's waypoint table

std::string ReadBytes(const std::filesystem::path& path) {
    // A folder opens as a stream on some systems and then fails at the first read.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        throw PlanError(path.string() + ": a folder, not a flight plan file");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw PlanError(path.string() + ": cannot open the flight plan: " + std::strerror(errno));
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) throw PlanError(path.string() + ": read error");
    return bytes.str();
}

// Calls `take(line_text, line_number)` for each line as std::getline would cut them: at line
// feeds, a carriage return kept, no line after a final line feed. Returns the count of lines.
template <typename Take>
int ForEachLine(std::string_view bytes, Take take) {
    int line = 0;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        take(std::string(bytes.substr(0, end)), ++line);
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
    }
    return line;
}

std::string Where(const std::filesystem::path& path, int line) {
    return path.string() + ':' + std::to_string(line);
}

}  // namespace

FlightPlan ReadFlightPlan(const std::filesystem::path& path) {
    FlightPlan plan;
    plan.path = std::filesystem::absolute(path);
    plan.bytes = ReadBytes(plan.path);
    int waypoint_lines = 0;
    const int lines = ForEachLine(plan.bytes, [&](std::string text, int line) {
        if (plan.title.empty() && text.rfind("title=", 0) == 0) {
            if (!text.empty() && text.back() == '\r') text.pop_back();
            if (text.size() > 6) plan.title = text.substr(6);
        }
        if (!IsWaypointLine(text.c_str())) return;
        ++waypoint_lines;
        Waypoint waypoint{{0, 0}, line};
        if (!ParseWaypointCoordinates(text.c_str(), waypoint)) {
            plan.skipped_lines.push_back(line);
            return;
        }
        if (plan.waypoints.size() == kMaxWaypoints) {
            throw PlanError(Where(plan.path, line) +
                            ": more than 99 waypoints; the unit holds at most 99");
        }
        plan.waypoints.push_back(waypoint);
    });
    if (plan.title.empty()) plan.title = plan.path.filename().string();
    if (waypoint_lines == 0) {
        throw PlanError(Where(plan.path, lines) +
                        ": no waypoint lines (lines starting with \"waypoint.N=\") in " +
                        std::to_string(lines) + " lines");
    }
    if (plan.waypoints.size() < 2) {
        std::string skipped;
        if (!plan.skipped_lines.empty()) {
            skipped = " (" + SkippedLinesText(plan.skipped_lines) + ": " + kSkippedLineReason + ")";
        }
        throw PlanError(Where(plan.path, lines) + ": " + std::to_string(plan.waypoints.size()) +
                        " waypoint with coordinates" + skipped + "; a route needs at least two");
    }
    return plan;
}

std::string SkippedLinesText(const std::vector<int>& lines) {
    constexpr std::size_t kMostNamed = 3;
    std::string text = lines.size() == 1 ? "line " : "lines ";
    for (std::size_t i = 0; i < lines.size() && i < kMostNamed; ++i) {
        if (i > 0) text += ", ";
        text += std::to_string(lines[i]);
    }
    if (lines.size() > kMostNamed) {
        text += " and " + std::to_string(lines.size() - kMostNamed) + " more";
    }
    return text + " skipped";
}

PlanStart StartOf(const FlightPlan& plan) {
    return {plan.waypoints[0], geo::CourseDeg(plan.waypoints[0], plan.waypoints[1])};
}

}  // namespace plan
