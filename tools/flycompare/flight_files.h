// Reads what `panelhost fly` leaves in its output directory: track.csv and summary.txt.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace flycompare {

// One row of track.csv: time_s, lat_deg, lon_deg, heading_deg, ground_speed_kt, to_wpt.
struct TrackRow {
    std::string time;   // as written, compared as text
    double values[4];   // lat_deg, lon_deg, heading_deg, ground_speed_kt
    int to_wpt;
};

struct PassageLine {
    int waypoint;
    double time_s;
    double closest_nm;
};

struct FlightFiles {
    std::vector<TrackRow> track;
    std::map<std::string, std::string> summary;   // "key value" lines of summary.txt
    std::vector<PassageLine> passages;
};

// The directory's flight, or nothing with a message in `error`.
std::optional<FlightFiles> ReadFlightFiles(const std::filesystem::path& dir, std::string& error);

}  // namespace flycompare
