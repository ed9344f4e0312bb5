// The summary.txt a flight of `panelhost fly` leaves, read back for the tests that fly.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Fields the file never names keep these defaults: end stays empty, the flight time and route are
// 0, and max_off_route_nm stays -1.
struct FlightSummary {
    struct Passage {
        int waypoint;
        double time_s;
        double closest_nm;
    };
    std::string end;
    double flight_time_s = 0;
    double route_nm = 0;
    double max_off_route_nm = -1;
    int heading_bug = -1;                        // -1: the summary names none
    std::vector<double> leg_max_off_route_nm;    // leg 1 first
    std::vector<Passage> passages;
};

// Each line's first word picks the field, and the rest of the line is read into it. Unknown keys
// are skipped, and a missing file returns the defaults. A repeated scalar key keeps its last
// value. Each "leg" or "passage" line appends in file order, so "passage 2 341.5 0.12" adds {2,
// 341.5, 0.12}.
inline FlightSummary ReadFlightSummary(const std::filesystem::path& file) {
    FlightSummary summary;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "end") words >> summary.end;
        if (key == "flight_time_s") words >> summary.flight_time_s;
        if (key == "route_nm") words >> summary.route_nm;
        if (key == "max_off_route_nm") words >> summary.max_off_route_nm;
        if (key == "heading_bug") words >> summary.heading_bug;
        if (key == "leg") {
            int leg = 0;
            double off = 0;
            // The leg number is read but not stored, so the vector's order is the order of the
            // lines.
            words >> leg >> off;
            summary.leg_max_off_route_nm.push_back(off);
        }
        if (key == "passage") {
            // Value-initialised so that fields a short line leaves unread stay 0.
            FlightSummary::Passage p{};
            words >> p.waypoint >> p.time_s >> p.closest_nm;
            summary.passages.push_back(p);
        }
    }
    return summary;
}
