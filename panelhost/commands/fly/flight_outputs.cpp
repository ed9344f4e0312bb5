// track.csv, summary.txt and the closing summary of a flown route.
#include "panelhost/commands/fly/flight_outputs.h"

#include <cstdio>
#include <fstream>

#include "panelhost/commands/command_error.h"
#include "panelhost/commands/fly/progress.h"

namespace fly {
namespace {

// Both output files open through here. The stream is returned by move, and a file that cannot be
// opened throws CommandError naming its path.
std::ofstream OpenForWriting(const std::filesystem::path& file) {
    std::ofstream out(file);
    if (!out) throw commands::CommandError(file.string() + ": cannot write");
    return out;
}

// Closing flushes what is still buffered, so a write that fails only at the flush shows here.
// Checking the stream after close() catches it, and the file is then refused like one that could
// not be opened.
void Close(std::ofstream& out, const std::filesystem::path& file) {
    out.close();
    if (!out) throw commands::CommandError(file.string() + ": cannot write");
}

// Gives the word written after "end" in summary.txt for each FlightEnd. A value outside the four
// cases gets an empty word.
const char* EndKey(FlightEnd end) {
    switch (end) {
        case FlightEnd::kReachedLast: return "reached_last";
        case FlightEnd::kHoldReleased: return "hold_released";
        case FlightEnd::kMaxHours: return "max_hours";
        case FlightEnd::kAircraftLost: return "aircraft_lost";
    }
    return "";
}

}  // namespace

// Writes one row per track sample, in track order: time to 0.1 s, latitude and longitude to 7
// decimals, heading and ground speed to 0.01. snprintf cuts a row at 160 bytes rather than
// overrunning the buffer.
void WriteTrackCsv(const FlightResult& result, const std::filesystem::path& file) {
    std::ofstream out = OpenForWriting(file);
    out << "time_s,lat_deg,lon_deg,heading_deg,ground_speed_kt,to_wpt\n";
    char row[160];
    for (const TrackSample& s : result.track) {
        std::snprintf(row, sizeof row, "%.1f,%.7f,%.7f,%.2f,%.2f,%d\n", s.time_s,
                      s.position.lat_deg, s.position.lon_deg, s.heading_deg, s.ground_speed_kt,
                      s.to_wpt);
        out << row;
    }
    Close(out, file);
}

// The fixed keys come first. A heading_bug line follows only when the result has one, then the
// legs' largest off-route distances, then the passages.
void WriteSummaryFile(const FlightResult& result, const std::filesystem::path& file) {
    const flight::FlightStats& stats = result.stats;
    std::ofstream out = OpenForWriting(file);
    char text[160];
    std::snprintf(text, sizeof text,
                  "end %s\nwaypoints %zu\nflight_time_s %.1f\nwall_s %.3f\n"
                  "route_nm %.3f\nflown_nm %.3f\nmax_off_route_nm %.3f\n",
                  EndKey(result.end), stats.route().size(), result.time_s, result.wall_s,
                  stats.route_length_nm(), stats.flown_nm(), stats.max_off_route_nm());
    out << text;
    if (result.heading_bug) out << "heading_bug " << *result.heading_bug << '\n';
    // The vector counts from 0 but the file counts legs from 1, so three legs give "leg 1", "leg
    // 2" and "leg 3".
    for (std::size_t leg = 0; leg < stats.leg_max_off_route_nm().size(); ++leg) {
        std::snprintf(text, sizeof text, "leg %zu %.4f\n", leg + 1,
                      stats.leg_max_off_route_nm()[leg]);
        out << text;
    }
    for (const flight::Passage& p : stats.passages()) {
        std::snprintf(text, sizeof text, "passage %d %.1f %.4f\n", p.waypoint, p.time_s,
                      p.closest_nm);
        out << text;
    }
    Close(out, file);
}

void PrintSummary(const FlightResult& result, const std::vector<std::filesystem::path>& files,
                  std::ostream& out) {
    const flight::FlightStats& stats = result.stats;
    char line[200];
    out << EndText(result) << '\n';
    std::snprintf(line, sizeof line, "  flight time       %s simulated\n",
                  ClockText(result.time_s).c_str());
    out << line;
    const double route = stats.route_length_nm();
    // The percentage is how much longer the flown path is than the route: 105 NM flown against 100
    // NM prints +5.0%. A zero-length route prints 0 instead of dividing by zero.
    std::snprintf(line, sizeof line,
                  "  distance flown    %.1f NM against %.1f NM of great-circle route (%+.1f%%)\n",
                  stats.flown_nm(), route, route > 0 ? 100 * (stats.flown_nm() / route - 1) : 0);
    out << line;
    // The leg is printed as the pair N-(N+1) from max_off_route_leg(), so leg 3 shows as 3-4.
    std::snprintf(line, sizeof line,
                  "  off the legs      largest %.2f NM (leg %d-%d at %s), mean %.2f NM\n",
                  stats.max_off_route_nm(), stats.max_off_route_leg(),
                  stats.max_off_route_leg() + 1, ClockText(stats.max_off_route_time_s()).c_str(),
                  stats.mean_off_route_nm());
    out << line;
    // Skipped when no wall time was measured, which would divide by zero. Ratios below 100 get two
    // decimals and larger ones none: 12.345 prints 12.35, and 250.6 prints 251.
    if (result.wall_s > 0) {
        std::snprintf(line, sizeof line,
                      "  time ratio        %.*f simulated seconds per wall-clock second "
                      "(%.2f s wall clock)\n",
                      result.time_s / result.wall_s < 100 ? 2 : 0, result.time_s / result.wall_s,
                      result.wall_s);
        out << line;
    }
    out << "  files             ";
    // The files are joined by ", ", with no separator before the first one.
    for (std::size_t i = 0; i < files.size(); ++i) out << (i ? ", " : "") << files[i].string();
    out << '\n';
}

// The wind appears only when its speed is above zero; otherwise the text says "calm". The
// direction is padded to three digits, so wind from 45 prints 045. Mach is TAS over the speed of
// sound at the given OAT.
std::string SettingsText(const flight::AircraftConfig& aircraft) {
    constexpr const char* kDegree = "\u00B0";   // UTF-8, for the terminal and the map
    char wind[64] = "calm";
    if (aircraft.wind_kt > 0) {
        std::snprintf(wind, sizeof wind, "wind %03.0f%s/%g kt", aircraft.wind_from_deg, kDegree,
                      aircraft.wind_kt);
    }
    char text[200];
    std::snprintf(text, sizeof text, "TAS %g kt (Mach %.3f), OAT %g %sC, %s, variation %g%s",
                  aircraft.tas_kt, aircraft.tas_kt / flight::SpeedOfSoundKt(aircraft.oat_c),
                  aircraft.oat_c, kDegree, wind, aircraft.magvar_deg, kDegree);
    return text;
}

}  // namespace fly
