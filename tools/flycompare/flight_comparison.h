// Compares two flights of the same route: the waypoints passed, in order, and the track row by
// row, each number within its tolerance.
#pragma once

#include <string>
#include <vector>

#include "tools/flycompare/flight_files.h"

namespace flycompare {

// Largest differences allowed between the two tracks' numbers (0: equal as written).
struct Tolerances {
    double lat_lon_deg = 0;
    double heading_deg = 0;
    double ground_speed_kt = 0;
};

struct ColumnDifference {
    const char* column;
    double largest;
    std::string at_time;   // time_s of the row where it is largest
};

struct Comparison {
    std::vector<std::string> faults;              // empty: the flights agree
    std::vector<ColumnDifference> differences;    // lat, lon, heading, ground speed
    std::size_t rows_differing = 0;
};

Comparison CompareFlights(const FlightFiles& a, const FlightFiles& b, const Tolerances& tolerances);

}  // namespace flycompare
