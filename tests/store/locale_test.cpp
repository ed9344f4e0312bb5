// The waypoint file written and read with a point as the decimal mark under a decimal-comma locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "nav/nav_update.h"
#include "store/waypoint_store.h"
#include "tests/store/store_fixture.h"
#include "tests/support/skip_or_fail.h"

namespace {

// A host that sets a locale with a decimal comma must neither change the file's numbers nor
// break reading them.
class CommaLocaleTest : public StoreTest {
protected:
    void SetUp() override {
        setenv("LOCPATH", TEST_LOCALE_DIR, 1);
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR"}) {
            if (std::setlocale(LC_ALL, name) != nullptr &&
                std::string(std::localeconv()->decimal_point) == ",") {
                return;
            }
        }
        SKIP_OR_FAIL_IN_CI("no locale with a decimal comma is available");
    }

    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
    }
};

TEST_F(CommaLocaleTest, WritesAndReadsPointDecimals) {
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 0.5);
    ASSERT_STREQ(printed, "0,5");   // the locale is in force

    dir.Write("WAYPOINTS.DAT", "1 0.12500000 -0.25000000\n");
    ins_state.last_wpt_number = 1;
    StoreWaypoint(ins_state, 2, 0.5, -0.75);
    EXPECT_EQ(dir.Read("WAYPOINTS.DAT"),
              "1 0.12500000 -0.25000000\n2 0.50000000 -0.75000000\n");

    ins_state.to_wpt = 2;
    InsUpdateCallback(nullptr, SERVICE_PRE_UPDATE, 0);
    EXPECT_EQ(ins_state.wpt_lat_rad, 0.5);
    EXPECT_EQ(ins_state.wpt_lon_rad, -0.75);
}

}  // namespace
