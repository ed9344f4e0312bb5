// Flight plans and waypoint files read into routes, as the unit reads them.
#include "panelhost/flight/route.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include "host/angles.h"
#include "panelhost/flight/flight_error.h"

namespace flight {
namespace {

constexpr int kMaxWaypoints = 99;   // the unit's waypoint table

double Degrees(int whole, float minutes) { return whole + minutes / 60.0; }

}  // namespace

bool IsWaypointLine(const char* line) {
    char word[9] = {};
    return std::sscanf(line, "%8s", word) == 1 && std::strcmp(word, "waypoint") == 0;
}

bool ParseWaypointCoordinates(const char* line, Waypoint& waypoint) {
    const char* mark = std::strstr(line, "* ");
    if (mark == nullptr) return false;
    const char* start = mark - line >= 3 ? mark - 3 : line;
    char lat_letter = 0;
    char lon_letter = 0;
    int lat_whole = 0;
    int lon_whole = 0;
    float lat_min = 0;
    float lon_min = 0;
    const int scanned = std::sscanf(start, " %1c%d%*s %f%*2s %1c%d%*s %f%*2s", &lat_letter,
                                    &lat_whole, &lat_min, &lon_letter, &lon_whole, &lon_min);
    if (scanned != 6 || !std::isfinite(lat_min) || !std::isfinite(lon_min)) return false;
    // As in the unit: only a capital S is south and only a capital E is east.
    waypoint.lat_deg = (lat_letter == 'S' ? -1 : 1) * Degrees(lat_whole, lat_min);
    waypoint.lon_deg = (lon_letter == 'E' ? 1 : -1) * Degrees(lon_whole, lon_min);
    return true;
}

PlanRoute ReadPlanRoute(const std::filesystem::path& plan) {
    // A folder opens as a stream on some systems and then fails at the first read.
    std::error_code error;
    if (std::filesystem::is_directory(plan, error)) {
        throw FlightError(plan.string() + ": a folder, not a flight plan file");
    }
    std::ifstream in(plan);
    if (!in) {
        throw FlightError(plan.string() + ": cannot open the flight plan: " + std::strerror(errno));
    }
    PlanRoute result;
    std::vector<Waypoint>& route = result.waypoints;
    std::string text;
    int line = 0;
    int waypoint_lines = 0;
    while (std::getline(in, text)) {
        ++line;
        if (!IsWaypointLine(text.c_str())) continue;
        ++waypoint_lines;
        Waypoint waypoint{{0, 0}, line};
        if (!ParseWaypointCoordinates(text.c_str(), waypoint)) {
            result.skipped_lines.push_back(line);
            continue;
        }
        if (route.size() == kMaxWaypoints) {
            throw FlightError(plan.string() + ':' + std::to_string(line) +
                           ": more than 99 waypoints; the unit holds at most 99");
        }
        route.push_back(waypoint);
    }
    if (in.bad()) {
        throw FlightError(plan.string() + ':' + std::to_string(line + 1) + ": read error");
    }
    if (waypoint_lines == 0) {
        throw FlightError(plan.string() + ':' + std::to_string(line) +
                       ": no waypoint lines (lines starting with \"waypoint.N=\") in " +
                       std::to_string(line) + " lines");
    }
    if (route.size() < 2) {
        std::string skipped;
        if (!result.skipped_lines.empty()) {
            skipped = " (" + SkippedLinesText(result.skipped_lines) + ": " + kSkippedLineReason +
                      ")";
        }
        throw FlightError(plan.string() + ':' + std::to_string(line) + ": " +
                       std::to_string(route.size()) + " waypoint with coordinates" + skipped +
                       "; a route needs at least two");
    }
    return result;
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

std::string PlanTitle(const std::filesystem::path& plan) {
    std::ifstream in(plan);
    std::string text;
    while (std::getline(in, text)) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.rfind("title=", 0) == 0 && text.size() > 6) return text.substr(6);
    }
    return plan.filename().string();
}

std::vector<Waypoint> ReadWaypointFile(const std::filesystem::path& file) {
    std::vector<Waypoint> records;
    std::FILE* in = std::fopen(file.string().c_str(), "r");
    if (in == nullptr) return records;
    char text[256];
    int line = 0;
    while (std::fgets(text, sizeof text, in) != nullptr) {
        ++line;
        double lat_rad = 0;
        double lon_rad = 0;
        if (std::sscanf(text, "%*d %lf %lf", &lat_rad, &lon_rad) != 2) break;
        records.push_back({{lat_rad * DEG_PER_RAD, -lon_rad * DEG_PER_RAD}, line});
    }
    std::fclose(in);
    return records;
}

}  // namespace flight
