// Flight plan files read into the record the commands share.
#include "panelhost/plan/flight_plan.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "panelhost/plan/plan_bytes.h"
#include "panelhost/plan/plan_error.h"
#include "panelhost/plan/plan_text.h"
#include "panelhost/plan/xml_plan.h"

namespace plan {
namespace {

constexpr std::size_t kMaxWaypoints = 99;   // the unit's waypoint table

std::string ReadBytes(const std::filesystem::path& path) {
    // A folder opens as a stream on some systems and then fails at the first read.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        throw PlanError(path.string() + ": a folder, not a flight plan file");
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > kMaxPlanBytes) {
        throw PlanError(path.string() + ": " + std::to_string(size) + " bytes, more than the " +
                        std::to_string(kMaxPlanBytes) +
                        " (1 MiB) a flight plan file may have; not read");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw PlanError(path.string() + ": cannot open the flight plan: " + std::strerror(errno));
    }
    // At most one byte past the limit, whatever the file claims: a device or a growing file
    // reads no further.
    std::string bytes(kMaxPlanBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) throw PlanError(path.string() + ": read error");
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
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

// A plan in the unit's text format, as the unit's import will read it.
FlightPlan ReadTextPlan(const std::filesystem::path& path, std::string bytes) {
    FlightPlan plan;
    plan.path = path;
    plan.bytes = std::move(bytes);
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

// The counts of waypoints the unit can fly, checked on an XML route with the lines of its file.
void CheckRouteLength(const std::filesystem::path& path, const PlanRoute& route) {
    const char* element =
        route.format == PlanFormat::kSimulatorXml ? "<ATCWaypoint>" : "<Waypoint>";
    if (route.points.empty()) {
        throw PlanError(Where(path, route.end_line) + ": no waypoints (" + element +
                        " elements) in the " + FormatName(route.format));
    }
    if (route.points.size() == 1) {
        throw PlanError(Where(path, route.points[0].line) +
                        ": 1 waypoint; a route needs at least two");
    }
    if (route.points.size() > kMaxWaypoints) {
        throw PlanError(Where(path, route.points[kMaxWaypoints].line) + ": more than 99 waypoints (" +
                        std::to_string(route.points.size()) +
                        " in the plan); the unit holds at most 99");
    }
}

// An XML plan as the text the unit imports, its waypoints named by the lines of the XML.
FlightPlan ReadXmlAsText(const std::filesystem::path& path, std::string_view bytes) {
    const PlanRoute route = ReadXmlPlan(path, bytes);
    CheckRouteLength(path, route);
    FlightPlan plan = ReadTextPlan(path, PlanText(route, path.filename().string()));
    // The text written holds one waypoint line for each point, every one of which scans.
    if (plan.waypoints.size() != route.points.size() || !plan.skipped_lines.empty()) {
        throw std::logic_error(path.string() + ": the plan's text lost waypoints");
    }
    for (std::size_t i = 0; i < route.points.size(); ++i) {
        plan.waypoints[i].line = route.points[i].line;
    }
    plan.format = route.format;
    return plan;
}

}  // namespace

FlightPlan ParseFlightPlan(const std::filesystem::path& path, std::string bytes) {
    CheckPlanBytes(path, bytes);
    if (LooksLikeXml(bytes)) return ReadXmlAsText(path, bytes);
    return ReadTextPlan(path, std::move(bytes));
}

FlightPlan ReadFlightPlan(const std::filesystem::path& path) {
    const std::filesystem::path absolute = std::filesystem::absolute(path);
    return ParseFlightPlan(absolute, ReadBytes(absolute));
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

}  // namespace plan
