// The unit's waypoint file read into waypoints.
#include "panelhost/flight/route.h"

#include <cstdio>

#include "host/angles.h"

namespace flight {

std::vector<plan::Waypoint> ReadWaypointFile(const std::filesystem::path& file) {
    std::vector<plan::Waypoint> records;
    std::FILE* in = std::fopen(file.string().c_str(), "r");
    if (in == nullptr) return records;
    char text[256];
    int line = 0;
    while (std::fgets(text, sizeof text, in) != nullptr) {
        ++line;
        double lat_rad = 0;
        double lon_rad = 0;
        // %*d skips the waypoint number. A line that does not give two numbers, a blank one
        // included, ends the read, and every later line is dropped.
        if (std::sscanf(text, "%*d %lf %lf", &lat_rad, &lon_rad) != 2) break;
        // Longitude is negated because the file counts west as positive. For example, 1 rad west
        // becomes about -57.3°. `line` is the 1-based file line.
        records.push_back({{lat_rad * DEG_PER_RAD, -lon_rad * DEG_PER_RAD}, line});
    }
    std::fclose(in);
    return records;
}

}  // namespace flight
