// The benchmarks' scratch files: a private working directory, a 99-record waypoint file and a
// 99-waypoint plan.
#include "bench/bench_files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/unit_files.h"
#include "nav/nav_constants.h"

namespace bench_files {
namespace {

// The working directory as it was before EnterScratchDirectory, which LeaveScratchDirectory goes
// back to. There is one slot, so entering twice without leaving in between loses the first
// directory.
std::filesystem::path previous_directory;

// Waypoint k of a route running south-east from the Pacific North-West.
double LatitudeDeg(int k) { return 47.5 - 0.21 * k; }
// The route runs south-east in equal steps. For example, k = 1 gives 47.29 N and 121.97 W, and k =
// 99 gives 26.71 N and 89.63 W.
double LongitudeWestDeg(int k) { return 122.3 - 0.33 * k; }

}  // namespace

std::string EnterScratchDirectory() {
    const char* base = std::getenv("TMPDIR");
    // mkdtemp needs a writable pattern that ends in six X characters. An unset or empty TMPDIR
    // falls back to /tmp.
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") +
                          "/ins-bench-XXXXXX";
    // mkdtemp replaces the X characters in place, so afterwards `pattern` names the directory it
    // created.
    if (mkdtemp(pattern.data()) == nullptr) return {};
    std::error_code error;
    // Saved so that LeaveScratchDirectory can restore it once the benchmark is done.
    previous_directory = std::filesystem::current_path(error);
    std::filesystem::current_path(pattern, error);
    // The result is empty when the change of directory fails, so callers treat it the same as
    // having no scratch directory.
    return error ? std::string() : pattern;
}

void LeaveScratchDirectory(const std::string& directory) {
    std::error_code ignored;
    std::filesystem::current_path(previous_directory, ignored);
    // The working directory is restored first, so the tree being removed is no longer the current
    // directory. An empty name, as passed after a failed enter, removes nothing.
    if (!directory.empty()) std::filesystem::remove_all(directory, ignored);
}

bool WriteWaypointFile99() {
    std::FILE* file = std::fopen(WAYPOINT_FILE_NAME, "w");
    if (file == nullptr) return false;
    for (int k = 1; k <= 99; ++k) {
        // Each record is "k latitude longitude". The angles are in radians, rounded through float,
        // then printed with eight decimals.
        std::fprintf(file, "%d %.8f %.8f\n", k,
                     static_cast<double>(static_cast<float>(LatitudeDeg(k) * RAD_PER_DEG)),
                     static_cast<double>(static_cast<float>(LongitudeWestDeg(k) * RAD_PER_DEG)));
    }
    return std::fclose(file) == 0;
}

bool WritePlan99() {
    std::ofstream plan(PLAN_FILE_NAME, std::ios::binary);
    // Fourteen header lines, ending before the waypoint lines.
    plan << "[flightplan]\ntitle=Benchmark route\ndescription=99 waypoints\nfpType=IFR\n"
            "routeType=2\ncruisingAlt=23000\ndepartureID=WP01\n"
            "departureLLA=N47* 30.00', W122* 18.00', +000433.00\ndeparturePosition=16L\n"
            "departureName=Start\ndestinationID=WP99\n"
            "destinationLLA=N26* 43.20', W089* 33.00', +000100.00\ndestinationName=End\n"
            "appVersionMajor=9\n";
    for (int k = 1; k <= 99; ++k) {
        const double lat = LatitudeDeg(k);
        const double lon = LongitudeWestDeg(k);
        // Truncation toward zero. Both angles are positive on this route, so this gives the whole
        // degrees.
        const int lat_whole = static_cast<int>(lat);
        const int lon_whole = static_cast<int>(lon);
        char line[160];
        // Entries are numbered from 0 and identifiers from WP01. For k = 1: 47.29 gives "N47*
        // 17.40'" and 121.97 gives "W121* 58.20'".
        std::snprintf(line, sizeof line,
                      "waypoint.%d=WP%02d, I, N%d* %05.2f', W%03d* %05.2f', +023000.00,\n", k - 1,
                      k, lat_whole, (lat - lat_whole) * 60, lon_whole, (lon - lon_whole) * 60);
        plan << line;
    }
    // The stream's state after flushing is the result. The file itself closes when `plan` goes out
    // of scope.
    return static_cast<bool>(plan.flush());
}

}  // namespace bench_files
