// Compares two flights: the waypoints passed, in order, and the track row by row within each
// column's tolerance.
#include "tools/flycompare/flight_comparison.h"

#include <cmath>

namespace flycompare {
namespace {

// Joins the passed waypoint numbers in passage order with single spaces. Passages at 1, 2 and 5
// give "1 2 5". A flight with no passages gives an empty text, so two flights without passages
// compare equal here.
std::string PassageOrder(const FlightFiles& flight) {
    std::string order;
    for (const PassageLine& p : flight.passages) order += (order.empty() ? "" : " ") + std::to_string(p.waypoint);
    return order;
}

}  // namespace

Comparison CompareFlights(const FlightFiles& a, const FlightFiles& b, const Tolerances& tolerances) {
    Comparison result;
    // There is one entry per track column, in the same order as TrackRow::values and allowed.
    // largest starts at 0, and at_time stays empty unless some row differs in that column.
    result.differences = {{"lat_deg", 0, ""}, {"lon_deg", 0, ""}, {"heading_deg", 0, ""},
                          {"ground_speed_kt", 0, ""}};
    const double allowed[4] = {tolerances.lat_lon_deg, tolerances.lat_lon_deg,
                               tolerances.heading_deg, tolerances.ground_speed_kt};

    if (PassageOrder(a) != PassageOrder(b)) {
        result.faults.push_back("waypoints passed differ: \"" + PassageOrder(a) + "\" against \"" +
                                PassageOrder(b) + "\"");
    }
    // If flight a has no "end" summary entry, the flights are reported as ending differently.
    if (a.summary.count("end") == 0 || a.summary.at("end") != b.summary.at("end")) {
        result.faults.push_back("the flights end differently");
    }
    if (a.track.size() != b.track.size()) {
        result.faults.push_back("track rows: " + std::to_string(a.track.size()) + " against " +
                                std::to_string(b.track.size()));
    }
    // Only the rows that both tracks have are compared. A difference in row count has already been
    // recorded above.
    const std::size_t rows = std::min(a.track.size(), b.track.size());
    for (std::size_t i = 0; i < rows; ++i) {
        const TrackRow& ra = a.track[i];
        const TrackRow& rb = b.track[i];
        if (ra.time != rb.time || ra.to_wpt != rb.to_wpt) {
            result.faults.push_back("track row " + std::to_string(i + 1) + ": time " + ra.time +
                                    " to " + std::to_string(ra.to_wpt) + " against time " +
                                    rb.time + " to " + std::to_string(rb.to_wpt));
            // Rows after a time or TO waypoint mismatch are not compared, so differences and
            // rows_differing cover only the rows before it.
            break;
        }
        bool differs = false;
        for (int c = 0; c < 4; ++c) {
            // For longitudes 179.9 and -179.9, d is 359.8 here and becomes 0.2 below.
            double d = std::fabs(ra.values[c] - rb.values[c]);
            // Longitudes either side of the antimeridian.
            if (c == 1 && d > 180) d = 360 - d;
            if (d > 0) differs = true;
            // The test is strictly greater, so at_time keeps the first row that reaches the
            // largest difference.
            if (d > result.differences[c].largest) {
                result.differences[c].largest = d;
                result.differences[c].at_time = ra.time;
            }
            // Differences of decimal texts carry the doubles' representation error.
            if (d > allowed[c] + 1e-9 && result.faults.size() < 20) {
                result.faults.push_back("track row at time " + ra.time + ": " +
                                        result.differences[c].column + " differs by " +
                                        std::to_string(d));
            }
        }
        // A row counts once however many columns differ. Any nonzero difference counts, even one
        // within tolerance.
        if (differs) ++result.rows_differing;
    }
    return result;
}

}  // namespace flycompare
