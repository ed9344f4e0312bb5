// The unit's waypoint file read back as waypoints.
#include <gtest/gtest.h>

#include "panelhost/flight/route.h"
#include "tests/support/work_dir.h"

namespace flight {
namespace {

// Each "N lat lon" line is read from radians into degrees with the longitude's sign flipped, so
// west-positive 2.13468313 becomes −122.308 degrees and −0.2 becomes +11.459 degrees east.
TEST(WaypointFile, RecordsAreWestPositiveRadians) {
    WorkDir dir;
    dir.Write("WAYPOINTS.DAT", "1 0.82815289 2.13468313\n2 -0.10000000 -0.20000000\n");
    const auto records = ReadWaypointFile(dir.path() / "WAYPOINTS.DAT");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_NEAR(records[0].lat_deg, 47.449666, 1e-5);
    EXPECT_NEAR(records[0].lon_deg, -122.308333, 1e-5);
    EXPECT_NEAR(records[1].lon_deg, 11.459156, 1e-5);
}

}  // namespace
}  // namespace flight
