// The listing of `panelhost plan show`.
#include "panelhost/commands/plan/plan_listing.h"

#include <cstdio>
#include <string_view>

#include "panelhost/geo/geodesic.h"
#include "panelhost/plan/plan_lines.h"
#include "panelhost/plan/plan_text.h"

namespace plan_command {
namespace {

// The plan's text as lines, line 1 first, each without its line end.
std::vector<std::string_view> Lines(std::string_view bytes) {
    // Splits on '\n' and drops one trailing '\r', so a CRLF file gives the same lines: "a\r\nb"
    // gives {"a", "b"}. Blank lines in the middle are kept, so index i holds line i + 1, which the
    // lookup of skipped lines relies on. A final line end adds no empty line, and empty input
    // gives no lines.
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

// Formats into a 160-byte buffer. `snprintf` cuts output longer than 159 characters short instead
// of writing past the buffer.
std::string Row(const char* format, auto... values) {
    char row[160];
    std::snprintf(row, sizeof row, format, values...);
    return row;
}

}  // namespace

// Re-reads the raw bytes with the same two tests the import applies, so `names[i]` belongs to
// `plan.waypoints[i]`. The name is the text after the first '=' up to the next comma. For example,
// "X=FOO,..." has '=' at 1 and ',' at 5, giving substr(2, 3) = "FOO". A line without '=' gives an
// empty name, and one without a comma after the '=' gives the rest of the line.
std::vector<std::string> WaypointNames(const plan::FlightPlan& plan) {
    std::vector<std::string> names;
    for (const std::string_view line : Lines(plan.bytes)) {
        const std::string text(line);
        // The coordinates are parsed only to test that they read; the parsed values are not used.
        plan::Waypoint ignored{};
        if (!plan::IsWaypointLine(text.c_str()) ||
            !plan::ParseWaypointCoordinates(text.c_str(), ignored)) {
            continue;
        }
        const std::size_t equals = text.find('=');
        const std::size_t comma = text.find(',', equals);
        names.push_back(equals == std::string::npos
                            ? std::string()
                            : text.substr(equals + 1, comma == std::string::npos
                                                          ? std::string::npos
                                                          : comma - equals - 1));
    }
    return names;
}

void WritePlanListing(const plan::FlightPlan& plan, std::ostream& out) {
    const std::vector<plan::Waypoint>& waypoints = plan.waypoints;
    out << plan.title << ": " << plan::FormatName(plan.format) << ' ' << plan.path.string()
        << ", " << waypoints.size() << " waypoints as the unit imports them\n"
        << " WPT  NAME          LATITUDE        LONGITUDE         LINE   LEG NM\n";
    const std::vector<std::string> names = WaypointNames(plan);
    double total_nm = 0;
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        // There may be fewer names than waypoints. A waypoint without a name gets a blank name
        // column.
        const std::string name = i < names.size() ? names[i] : std::string();
        // %02zu numbers the rows 01, 02, ..., and %-12.12s pads or cuts each name to exactly 12
        // characters.
        out << Row("  %02zu  %-12.12s  %-14s  %-15s  %5d", i + 1, name.c_str(),
                   plan::AngleText(waypoints[i].lat_deg, 'N', 'S').c_str(),
                   plan::AngleText(waypoints[i].lon_deg, 'E', 'W').c_str(), waypoints[i].line);
        // The first waypoint starts no leg, so its row has no distance column. The legs are summed
        // for the total.
        if (i > 0) {
            const double leg_nm = geo::DistanceNm(waypoints[i - 1], waypoints[i]);
            total_nm += leg_nm;
            out << Row("  %7.1f", leg_nm);
        }
        out << '\n';
    }
    if (!plan.skipped_lines.empty()) {
        out << "Skipped, as the unit skips them (" << plan::kSkippedLineReason << "):\n";
        const std::vector<std::string_view> lines = Lines(plan.bytes);
        for (const int line : plan.skipped_lines) {
            // `skipped_lines` are 1-based. An index past the end of the text prints the line
            // number with empty text.
            const std::size_t index = static_cast<std::size_t>(line - 1);
            out << "  line " << line << ": " << (index < lines.size() ? lines[index] : "") << '\n';
        }
    }
    // There is one leg fewer than waypoints: 3 waypoints give "2 legs", and 2 waypoints give "1
    // leg".
    const std::size_t legs = waypoints.size() - 1;
    out << Row("Total great-circle distance: %.1f NM over %zu leg%s\n", total_nm, legs,
               legs == 1 ? "" : "s");
}

}  // namespace plan_command
