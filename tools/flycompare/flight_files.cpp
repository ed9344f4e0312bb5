// Reads the track and summary that panelhost fly writes.
#include "tools/flycompare/flight_files.h"

#include <fstream>
#include <sstream>

namespace flycompare {
namespace {

// After a trailing CR is dropped, the first line must equal this text exactly; otherwise the
// directory is not read as a track.
constexpr const char* kTrackHeader = "time_s,lat_deg,lon_deg,heading_deg,ground_speed_kt,to_wpt";

// A line without its end, LF or CRLF: a Windows panelhost writes its files in text mode.
bool ReadLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// time is kept as written and must not be empty. Each of the four numbers must fill its whole
// field, so "1.5x" or an empty field rejects the row. Because of the eof checks, a seventh field
// makes the to_wpt parse fail.
bool ParseRow(const std::string& line, TrackRow& row) {
    std::istringstream in(line);
    std::string field;
    if (!std::getline(in, row.time, ',') || row.time.empty()) return false;
    for (double& value : row.values) {
        if (!std::getline(in, field, ',')) return false;
        std::istringstream number(field);
        if (!(number >> value) || !number.eof()) return false;
    }
    // The rest of the line is to_wpt: an integer with nothing after it.
    if (!std::getline(in, field)) return false;
    std::istringstream number(field);
    return (number >> row.to_wpt) && number.eof();
}

}  // namespace

std::optional<FlightFiles> ReadFlightFiles(const std::filesystem::path& dir, std::string& error) {
    FlightFiles flight;
    const std::filesystem::path track_file = dir / "track.csv";
    std::ifstream track(track_file);
    std::string line;
    if (!track || !ReadLine(track, line) || line != kTrackHeader) {
        error = track_file.string() + ": missing, or not a track";
        return std::nullopt;
    }
    for (int number = 2; ReadLine(track, line); ++number) {
        TrackRow row{};
        if (!ParseRow(line, row)) {
            error = track_file.string() + ":" + std::to_string(number) + ": not a track row";
            return std::nullopt;
        }
        flight.track.push_back(row);
    }

    const std::filesystem::path summary_file = dir / "summary.txt";
    std::ifstream summary(summary_file);
    if (!summary) {
        error = summary_file.string() + ": missing";
        return std::nullopt;
    }
    // Each line's first word is its key. "passage" lines need a waypoint, a time and a closest
    // distance, and they keep their file order; words after those three are ignored. Other keys
    // store the rest of the line, and a repeated key keeps its last value. Blank lines are
    // skipped, and passage lines never enter the summary map.
    while (ReadLine(summary, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "passage") {
            PassageLine passage{};
            if (!(words >> passage.waypoint >> passage.time_s >> passage.closest_nm)) {
                error = summary_file.string() + ": bad passage line \"" + line + "\"";
                return std::nullopt;
            }
            flight.passages.push_back(passage);
        } else if (!key.empty()) {
            std::string value;
            // std::ws drops the spaces after the key. A key on its own stores an empty value.
            std::getline(words >> std::ws, value);
            flight.summary[key] = value;
        }
    }
    return flight;
}

}  // namespace flycompare
