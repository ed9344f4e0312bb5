// Storing a waypoint: the file rewritten with the table, its limits, and coordinates beyond single
// precision.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "store/waypoint_store.h"
#include "tests/store/store_fixture.h"
#include "tests/support/case_name.h"

namespace {

// Entry k of the table before each case: a stand-in for records no file line fills.
float TableLat(int k) { return 0.5f + static_cast<float>(k); }
// The two coordinates of an entry have opposite signs and grow with k, so a record that comes from
// the table shows its entry number: entry 2 is 2.5 and -2.5.
float TableLon(int k) { return -(0.5f + static_cast<float>(k)); }

// Builds the lines first to last inclusive, all with one pair of coordinates, through Record so
// that the rounding matches printf; gives an empty string when first is greater than last.
std::string Records(int first, int last, float lat_rad, float lon_rad) {
    std::string text;
    for (int k = first; k <= last; ++k) text += Record(k, lat_rad, lon_rad);
    return text;
}

// Coordinates a float holds exactly, so records the rewrite keeps come back unchanged.
const std::string kThree = "1 0.12500000 0.25000000\n2 0.37500000 -0.50000000\n"
                           "3 0.62500000 0.75000000\n";

// One directory state before StoreWaypoint runs and the exact file text expected after it, with
// the file kept under the same spelling.
struct StoreCase {
    const char* name;
    const char* file_name;          // spelling of the file in the directory
    // Without a file, what fills the lower records depends on the count: with a count of 2,
    // records 1 and 2 come from the table; with a count of 0, storing waypoint 3 gives records 1
    // to 3 the new coordinates.
    bool file_exists;
    // Line position, not the number written on a line, decides the record: a file whose first two
    // lines are both numbered 1 is rewritten as records 1 and 2.
    std::string contents;
    std::int32_t last_wpt_number;
    std::uint8_t number;
    // Narrowed to float before printing, so 0.7 is written as 0.69999999 and -pi as -3.14159274.
    double lat_rad;
    double lon_rad;
    std::string expected;
};

const StoreCase kStoreCases[] = {
    {"FirstInsertCreatesFile", "WAYPOINTS.DAT", false, "", 0, 1, 0.5, -0.25,
     "1 0.50000000 -0.25000000\n"},
    {"ReplacesRecordInPlace", "WAYPOINTS.DAT", true, kThree, 3, 2, 0.7, 0.8,
     "1 0.12500000 0.25000000\n2 0.69999999 0.80000001\n3 0.62500000 0.75000000\n"},
    {"AppendsNextNumber", "WAYPOINTS.DAT", true, kThree, 3, 4, -0.7, 0.8, kThree +
     "4 -0.69999999 0.80000001\n"},
    {"RenumbersByLinePosition", "WAYPOINTS.DAT", true,
     "1 0.12500000 0.25000000\n1 0.37500000 -0.50000000\n3 0.62500000 0.75000000\n", 3, 2, 1, 1,
     "1 0.12500000 0.25000000\n2 1.00000000 1.00000000\n3 0.62500000 0.75000000\n"},
    {"ZeroHasNoSign", "WAYPOINTS.DAT", false, "", 0, 1, 0.0, 0.0, "1 0.00000000 0.00000000\n"},
    {"HalfCircleEastShowsSinglePrecision", "WAYPOINTS.DAT", false, "", 0, 1, 0.0,
     -3.141592653589793, "1 0.00000000 -3.14159274\n"},
    {"CarriageReturnsReadTheSame", "WAYPOINTS.DAT", true, "1 0.5 0.5\r\n2 0.25 0.25\r\n", 2, 1,
     0.125, 0.125, "1 0.12500000 0.12500000\n2 0.25000000 0.25000000\n"},
    {"NoFileTableStandsIn", "WAYPOINTS.DAT", false, "", 2, 3, 0.125, 0.125,
     Record(1, TableLat(1), TableLon(1)) + Record(2, TableLat(2), TableLon(2)) +
         "3 0.12500000 0.12500000\n"},
    {"FewerLinesThanRecordsRepeatLastLine", "WAYPOINTS.DAT", true, "1 0.1 0.1\n2 0.25 0.25\n", 4, 1,
     0.125, 0.125,
     "1 0.12500000 0.12500000\n" + Records(2, 4, 0.25f, 0.25f)},
    {"LinesPastTheCountAreDropped", "WAYPOINTS.DAT", true, kThree, 2, 1, 0.125, 0.125,
     "1 0.12500000 0.12500000\n2 0.37500000 -0.50000000\n"},
    // A number more than one past the last record grows the file up to it.
    {"GrowsToKeyedNumber", "WAYPOINTS.DAT", true, kThree, 3, 7, 0.125, -0.125,
     kThree + Records(4, 6, 0.625f, 0.75f) + "7 0.12500000 -0.12500000\n"},
    {"GrowsFromNothingWithKeyedWaypoint", "WAYPOINTS.DAT", false, "", 0, 3, 0.125, -0.125,
     Records(1, 3, 0.125f, -0.125f)},
    // A line whose coordinates are not both finite numbers takes the values of the line before.
    {"NonFiniteLinesTakeLineBefore", "WAYPOINTS.DAT", true,
     "1 0.1 0.2\n2 nan 0.5\n3 0.3 inf\n4 0.4\n5 1e39 0\n", 5, 1, 0.125, 0.125,
     "1 0.12500000 0.12500000\n" + Records(2, 5, 0.1f, 0.2f)},
    {"UnscannableFirstLineKeepsTable", "WAYPOINTS.DAT", true, "garbage\n2 0.25 0.25\n", 2, 2, 0.125,
     0.125, Record(1, TableLat(1), TableLon(1)) + "2 0.12500000 0.12500000\n"},
    // Existing files are found whatever the letter case of their name, and replaced in place.
    {"LowerCaseNameIsReplacedInPlace", "waypoints.dat", true, kThree, 3, 2, 0.7, 0.8,
     "1 0.12500000 0.25000000\n2 0.69999999 0.80000001\n3 0.62500000 0.75000000\n"},
    {"MixedCaseNameIsReplacedInPlace", "WAYPOINTS.dat", true, kThree, 3, 4, -0.7, 0.8,
     kThree + "4 -0.69999999 0.80000001\n"},
    // At most 99 records are read and written.
    {"LongFileKeepsFirstNinetyNine", "WAYPOINTS.DAT", true, Records(1, 120, 0.25f, 0.5f), 120, 5,
     0.125, 0.125,
     Records(1, 4, 0.25f, 0.5f) + "5 0.12500000 0.12500000\n" + Records(6, 99, 0.25f, 0.5f)},
};

class StoreWaypointTest : public StoreTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(StoreWaypointTest, RewritesFile) {
    const StoreCase& c = GetParam();
    // Every entry is filled before each row, so any record taken from the table is recognisable,
    // for example entry 1 as 1.5 and -1.5.
    for (int k = 1; k <= WAYPOINT_COUNT_MAX; ++k) {
        ins_state.wpt_table.entries[k - 1] = {TableLat(k), TableLon(k)};
    }
    if (c.file_exists) dir.Write(c.file_name, c.contents);
    ins_state.last_wpt_number = c.last_wpt_number;
    StoreWaypoint(ins_state, c.number, c.lat_rad, c.lon_rad);
    EXPECT_EQ(dir.Read(c.file_name), c.expected);
    // Only the file itself may remain, so a leftover temporary or a second spelling fails the row.
    EXPECT_EQ(DirectoryNames(), std::vector<std::string>{c.file_name});
}

INSTANTIATE_TEST_SUITE_P(Files, StoreWaypointTest, ::testing::ValuesIn(kStoreCases), CaseName());

// A count of zero empties the existing file but does not remove it.
TEST_F(StoreTest, WriteOfNoRecordsLeavesEmptyFile) {
    dir.Write("WAYPOINTS.DAT", "1 0.10000000 0.20000000\n");
    WriteWaypointFile(ins_state, 0);
    EXPECT_TRUE(dir.Exists("WAYPOINTS.DAT"));
    EXPECT_EQ(dir.Read("WAYPOINTS.DAT"), "");
}

// A count of 150 is clipped to the table's 99 records, and a negative count writes an empty file.
TEST_F(StoreTest, WriteCountIsLimitedToTheTable) {
    for (int k = 1; k <= WAYPOINT_COUNT_MAX; ++k) {
        ins_state.wpt_table.entries[k - 1] = {0.25f, 0.5f};
    }
    WriteWaypointFile(ins_state, 150);
    EXPECT_EQ(dir.Read("WAYPOINTS.DAT"), Records(1, 99, 0.25f, 0.5f));
    WriteWaypointFile(ins_state, -3);
    EXPECT_EQ(dir.Read("WAYPOINTS.DAT"), "");
}

// 0 and 100 both lie outside the table, and the file stays byte for byte as it was after both
// calls.
TEST_F(StoreTest, NumbersOutsideTheTableAreRefused) {
    dir.Write("WAYPOINTS.DAT", kThree);
    ins_state.last_wpt_number = 3;
    StoreWaypoint(ins_state, 0, 0.5, 0.5);
    StoreWaypoint(ins_state, 100, 0.5, 0.5);
    EXPECT_EQ(dir.Read("WAYPOINTS.DAT"), kThree);
}

// Both values are far beyond the float range, and the store writes infinities with matching signs.
TEST_F(StoreTest, CoordinatesBeyondSinglePrecisionAreDefined) {
    StoreWaypoint(ins_state, 1, 1e300, -1e300);
    EXPECT_EQ(dir.Read("WAYPOINTS.DAT"), "1 inf -inf\n");
}

}  // namespace
