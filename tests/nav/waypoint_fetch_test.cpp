// The TO waypoint fetched from the waypoint file: which line is taken, the degrees and minutes
// shown, and when the file is read.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include "tests/nav/nav_fixture.h"
#include "tests/support/case_name.h"

namespace {

struct FetchCase {
    const char* name;
    const char* file_name;
    std::string contents;
    std::uint8_t to_wpt;
    double lat_rad;             // TO waypoint after the fetch
    double lon_rad;
    std::int32_t last_number;
};

// The TO waypoint before each fetch, kept wherever no usable line carries its number.
constexpr double kHeldLat = 0.25;
constexpr double kHeldLon = -0.75;

const std::string kThree = "1 0.10000000 0.20000000\n2 0.30000000 -0.40000000\n"
                           "3 0.50000000 0.60000000\n";

const FetchCase kFetchCases[] = {
    {"FindsLineByNumber", "WAYPOINTS.DAT", kThree, 2, 0.30000001192092896, -0.40000000596046448, 3},
    {"LaterOfTwoLinesWins", "WAYPOINTS.DAT",
     "1 0.1 0.1\n2 0.2 0.2\n2 0.75 0.5\n", 2, 0.75, 0.5, 2},
    {"PassesThroughSinglePrecision", "WAYPOINTS.DAT", "1 0.12345678 -1.23456789\n", 1,
     0.12345678359270096, -1.2345678806304932, 1},
    {"BlankLastLineKeepsNumberBefore", "WAYPOINTS.DAT", kThree + "\n", 3, 0.5, 0.60000002384185791,
     3},
    {"LastLineWithoutNewline", "WAYPOINTS.DAT", "1 0.1 0.1\n2 0.5 -0.25", 2, 0.5, -0.25, 2},
    {"NoLineForNumberKeepsCoordinates", "WAYPOINTS.DAT", kThree, 7, kHeldLat, kHeldLon, 3},
    {"CarriageReturnsReadTheSame", "WAYPOINTS.DAT", "1 0.5 0.25\r\n2 1 2\r\n", 1, 0.5, 0.25, 2},
    {"LongLineArrivesInPieces", "WAYPOINTS.DAT",
     "1 0.5 0.5" + std::string(90, ' ') + "7 1.0 -1.0\n", 7, 1.0, -1.0, 7},
    {"RecordNumberSaturates", "WAYPOINTS.DAT", "1 0.5 0.5\n99999999999 0.1 0.1\n", 1, 0.5, 0.5,
     std::numeric_limits<std::int32_t>::max()},
    // Any spelling of the file name reaches the file.
    {"LowerCaseFileName", "waypoints.dat", kThree, 1, 0.10000000149011612, 0.20000000298023224, 3},
    {"MixedCaseFileName", "WayPoints.Dat", kThree, 1, 0.10000000149011612, 0.20000000298023224, 3},
    // A record whose coordinates are not both finite numbers leaves the TO waypoint as it was.
    {"NanLatitudeKeepsCoordinates", "WAYPOINTS.DAT", "1 nan 0.5\n", 1, kHeldLat, kHeldLon, 1},
    {"InfiniteLongitudeKeepsCoordinates", "WAYPOINTS.DAT", "1 0.5 -inf\n", 1, kHeldLat, kHeldLon, 1},
    {"OverflowingLongitudeKeepsCoordinates", "WAYPOINTS.DAT", "1 0.5 1e39\n", 1, kHeldLat, kHeldLon,
     1},
    {"MissingLongitudeKeepsCoordinates", "WAYPOINTS.DAT", "1 0.5\n", 1, kHeldLat, kHeldLon, 1},
    {"GarbageKeepsCoordinates", "WAYPOINTS.DAT", "1 north west\n", 1, kHeldLat, kHeldLon, 1},
};

class WaypointFetchTest : public NavTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(WaypointFetchTest, ReadsTheToWaypoint) {
    const FetchCase& c = GetParam();
    dir.Write(c.file_name, c.contents);
    ins_state.to_wpt = c.to_wpt;
    ins_state.wpt_lat_rad = kHeldLat;
    ins_state.wpt_lon_rad = kHeldLon;
    Update();
    EXPECT_EQ(ins_state.wpt_lat_rad, c.lat_rad);
    EXPECT_EQ(ins_state.wpt_lon_rad, c.lon_rad);
    EXPECT_EQ(ins_state.last_wpt_number, c.last_number);
    EXPECT_EQ(ins_state.wpt_reload, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, WaypointFetchTest, ::testing::ValuesIn(kFetchCases), CaseName());

TEST_F(NavTest, FetchSplitsWaypointIntoDegreesAndMinutes) {
    dir.Write("WAYPOINTS.DAT", "1 -0.50000000 1.00000000\n");
    Update();
    EXPECT_EQ(ins_state.wpt_lon_deg, 57.29577951308232);
    EXPECT_EQ(ins_state.wpt_lon_whole, 57);
    EXPECT_NEAR(ins_state.wpt_lon_min, 17.746775, 5e-6);   // 17.74677...
    EXPECT_NEAR(ins_state.wpt_lat_deg, -28.64788975654116, 1e-13);
    EXPECT_EQ(ins_state.wpt_lat_whole, 28);
    EXPECT_NEAR(ins_state.wpt_lat_min, 38.873385, 5e-6);   // 38.87338...
}

// The leg solution reads the waypoint latitude's sine and cosine kept beside it: a fetch that
// left them as they were would solve the leg to the previous waypoint's latitude.
TEST_F(NavTest, FetchKeepsTheLatitudeTermsWithTheWaypoint) {
    dir.Write("WAYPOINTS.DAT", "1 0.50000000 0.25000000\n");
    Update();
    ASSERT_EQ(ins_state.wpt_lat_rad, 0.5);
    EXPECT_EQ(ins_state.wpt_sin_lat, std::sin(0.5));
    EXPECT_EQ(ins_state.wpt_cos_lat, std::cos(0.5));

    // Without the file the held latitude is decoded again, terms and all.
    ASSERT_TRUE(std::filesystem::remove(dir.path() / "WAYPOINTS.DAT"));
    ins_state.wpt_lat_rad = -1.0;
    ins_state.wpt_reload = 1;
    Update();
    EXPECT_EQ(ins_state.wpt_sin_lat, std::sin(-1.0));
    EXPECT_EQ(ins_state.wpt_cos_lat, std::cos(-1.0));
}

TEST_F(NavTest, FirstUpdateWithoutFileShowsZeroWaypointAndClearsRequest) {
    Update();
    EXPECT_EQ(ins_state.wpt_lat_whole, 0);
    EXPECT_EQ(ins_state.wpt_lat_min, 0);
    EXPECT_EQ(ins_state.wpt_lon_whole, 0);
    EXPECT_EQ(ins_state.wpt_lon_min, 0);
    EXPECT_EQ(ins_state.last_wpt_number, 0);
    EXPECT_EQ(ins_state.wpt_reload, 0);
}

TEST_F(NavTest, FileIsReadOnlyWhenRequested) {
    dir.Write("WAYPOINTS.DAT", "1 0.5 0.5\n");
    Update();
    ASSERT_EQ(ins_state.wpt_lat_rad, 0.5);
    dir.Write("WAYPOINTS.DAT", "1 0.25 0.25\n2 0.1 0.1\n");
    Update();
    EXPECT_EQ(ins_state.wpt_lat_rad, 0.5);
    EXPECT_EQ(ins_state.last_wpt_number, 1);
    ins_state.wpt_reload = 1;
    Update();
    EXPECT_EQ(ins_state.wpt_lat_rad, 0.25);
    EXPECT_EQ(ins_state.last_wpt_number, 2);
}

}  // namespace
