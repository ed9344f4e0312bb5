// flycompare: compares the outputs of two flights of `panelhost fly` (track.csv, summary.txt)
// and prints their summaries side by side and the largest difference of each track column.
// Exit status 0: the flights agree within the tolerances; 1: they do not; 2: unreadable input.
#include <cstdio>
#include <iostream>
#include <set>
#include <string>

#include "tools/flycompare/flight_comparison.h"
#include "tools/flycompare/flight_files.h"

namespace {

// Printed to stderr for any bad command line, with exit status 2.
constexpr const char* kUsage =
    "usage: flycompare [--lat-lon DEG] [--heading DEG] [--speed KT] DIR_A DIR_B\n"
    "Compares two `panelhost fly` output directories: the waypoints passed in order, and each\n"
    "track row (time and TO waypoint equal; positions, heading and ground speed within the\n"
    "given tolerances, default 0).\n";

// Accepts only text that stod reads in full and that is not negative. "0.5" passes, while "0.5x",
// "abc" and "-1" fail. stod's exceptions for unreadable or out-of-range text become false.
bool Number(const std::string& text, double& value) {
    std::size_t used = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == text.size() && value >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    flycompare::Tolerances tolerances;
    std::string dirs[2];
    int dir_count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        // Options and directories may come in any order. A repeated option keeps its last value.
        double* target = word == "--lat-lon" ? &tolerances.lat_lon_deg
                         : word == "--heading" ? &tolerances.heading_deg
                         : word == "--speed"   ? &tolerances.ground_speed_kt
                                               : nullptr;
        if (target) {
            // ++i consumes the value word, so it is never taken as a directory. An option given as
            // the last word is a usage error.
            if (i + 1 == argc || !Number(argv[++i], *target)) {
                std::cerr << kUsage;
                return 2;
            }
        } else if (dir_count < 2 && !word.starts_with("-")) {
            dirs[dir_count++] = word;
        } else {
            std::cerr << kUsage;
            return 2;
        }
    }
    if (dir_count != 2) {
        std::cerr << kUsage;
        return 2;
    }

    flycompare::FlightFiles flights[2];
    // The first unreadable directory ends the run with status 2, before anything is printed to
    // stdout.
    for (int i = 0; i < 2; ++i) {
        std::string error;
        auto flight = flycompare::ReadFlightFiles(dirs[i], error);
        if (!flight) {
            std::cerr << "flycompare: " << error << "\n";
            return 2;
        }
        flights[i] = std::move(*flight);
    }

    // The output has three columns: an 18-character label, then flight a in 26 characters, then
    // flight b.
    std::printf("%-18s %-26s %s\n", "", dirs[0].c_str(), dirs[1].c_str());
    // std::set gives the union of both summaries' keys in sorted order. A key that only one flight
    // has shows "-" for the other flight.
    std::set<std::string> keys;
    for (const auto& flight : flights)
        for (const auto& [key, value] : flight.summary) keys.insert(key);
    for (const std::string& key : keys) {
        auto value = [&](int i) {
            auto found = flights[i].summary.find(key);
            return found == flights[i].summary.end() ? std::string("-") : found->second;
        };
        std::printf("%-18s %-26s %s\n", key.c_str(), value(0).c_str(), value(1).c_str());
    }
    // Passages are paired by index up to the length of the longer list, and "-" fills the shorter
    // side. After a skipped waypoint, paired lines no longer share a waypoint.
    const std::size_t passages = std::max(flights[0].passages.size(), flights[1].passages.size());
    for (std::size_t i = 0; i < passages; ++i) {
        auto text = [&](int f) {
            if (i >= flights[f].passages.size()) return std::string("-");
            const auto& p = flights[f].passages[i];
            // snprintf cuts the text at 79 characters rather than overrun line.
            char line[80];
            std::snprintf(line, sizeof line, "wpt %2d %8.1f s %.4f NM", p.waypoint, p.time_s,
                          p.closest_nm);
            return std::string(line);
        };
        std::printf("%-18s %-26s %s\n", "passage", text(0).c_str(), text(1).c_str());
    }

    const flycompare::Comparison comparison =
        flycompare::CompareFlights(flights[0], flights[1], tolerances);
    // The row count shown is flight a's. rows_differing covers only the rows that were actually
    // compared.
    std::printf("track rows %zu, of which %zu differ\n", flights[0].track.size(),
                comparison.rows_differing);
    for (const auto& d : comparison.differences) {
        // at_time is empty exactly when no row differed in that column, so only its largest value,
        // 0, is printed.
        std::printf("largest %-16s difference %.9g%s%s\n", d.column, d.largest,
                    d.at_time.empty() ? "" : " at time_s ", d.at_time.c_str());
    }
    for (const std::string& fault : comparison.faults) std::cout << "differs: " << fault << "\n";
    // Any fault, whether tolerance or structural, gives status 1, after all the faults have been
    // listed.
    if (!comparison.faults.empty()) return 1;
    std::cout << "the flights agree\n";
    return 0;
}
