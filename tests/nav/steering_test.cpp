// Steering: the heading bug sent while HOLD is engaged, and sequencing to the next waypoint on
// arrival in AUTO.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/nav/nav_fixture.h"
#include "tests/support/case_name.h"

namespace {

struct SteeringCase {
    const char* name;
    bool auto_mode;             // switch at AUTO, else MAN
    bool arrived;               // aircraft at the TO waypoint, else 60 NM away
    std::uint8_t to_wpt;
    std::int32_t last_wpt_number;
    double ap_master;
    double ap_heading;
    std::uint8_t to_wpt_after;
    std::uint8_t reload_after;
    std::uint8_t hold_after;
};

const SteeringCase kSteeringCases[] = {
    {"AutoArrivalAdvances", true, true, 3, 5, 1, 1, 4, 1, 1},
    {"AutoArrivalAtLastWaypointStays", true, true, 5, 5, 1, 1, 5, 0, 1},
    {"AutoUnderwayKeepsWaypoint", true, false, 3, 5, 1, 1, 3, 0, 1},
    {"ManArrivalReleasesHold", false, true, 3, 5, 1, 1, 3, 0, 0},
    {"ManUnderwayKeepsHold", false, false, 3, 5, 1, 1, 3, 0, 1},
    {"AutopilotInputBelowOneReleasesHold", true, false, 3, 5, 0.9, 1, 3, 0, 0},
    {"HeadingInputOffReleasesHold", true, false, 3, 5, 1, 0, 3, 0, 0},
    {"ArrivalAdvancesBeforeAutopilotRelease", true, true, 3, 5, 0, 1, 4, 1, 0},
    // Numbers stop at the table's last entry even when the file holds more records.
    {"AutoArrivalStopsAtNinetyNine", true, true, 99, 150, 1, 1, 99, 0, 1},
};

class SteeringTest : public NavTest, public ::testing::WithParamInterface<SteeringCase> {};

TEST_P(SteeringTest, SendsHeadingThenSequences) {
    const SteeringCase& c = GetParam();
    SetPosition(0, 0);
    SetWaypoint(c.arrived ? 0 : PI / 180, 0);
    ins_state.auto_mode = c.auto_mode ? 1 : 0;
    ins_state.man_mode = c.auto_mode ? 0 : 1;
    ins_state.to_wpt = c.to_wpt;
    ins_state.last_wpt_number = c.last_wpt_number;
    ins_state.hold_engaged = 1;
    host.Set(TOKEN_AP_MASTER, c.ap_master);
    host.Set(TOKEN_AP_HEADING, c.ap_heading);
    Update();
    ASSERT_EQ(host.key_events().size(), 1u);
    EXPECT_EQ(host.key_events()[0].event_id, EVENT_HEADING_BUG_SET);
    EXPECT_EQ(host.key_events()[0].value, 360u);
    EXPECT_EQ(ins_state.to_wpt, c.to_wpt_after);
    EXPECT_EQ(ins_state.wpt_reload, c.reload_after);
    EXPECT_EQ(ins_state.hold_engaged, c.hold_after);
}

INSTANTIATE_TEST_SUITE_P(Modes, SteeringTest, ::testing::ValuesIn(kSteeringCases), CaseName());

TEST_F(NavTest, WithoutHoldNoHeadingIsSentAndNothingSequences) {
    host.Set(TOKEN_AP_MASTER, 1);
    host.Set(TOKEN_AP_HEADING, 1);
    ins_state.last_wpt_number = 5;
    Update();
    EXPECT_TRUE(host.key_events().empty());
    EXPECT_EQ(ins_state.to_wpt, 1);
    EXPECT_EQ(ins_state.ap_master, 1);
    EXPECT_EQ(ins_state.ap_hdg_mode, 1);
}

TEST_F(NavTest, AutopilotInputsKeepTheirLowByte) {
    host.Set(TOKEN_AP_MASTER, 257);
    host.Set(TOKEN_AP_HEADING, 256.5);
    ins_state.hold_engaged = 1;
    Update();
    EXPECT_EQ(ins_state.ap_master, 1);
    EXPECT_EQ(ins_state.ap_hdg_mode, 0);
    EXPECT_EQ(ins_state.hold_engaged, 0);
}

TEST_F(NavTest, SelectorFallsBackToWaypointPosition) {
    ins_state.sel_wpt = 0;
    Update();
    EXPECT_EQ(ins_state.sel_wpt, 1);

    ins_state.sel_wpt = 0;
    ins_state.sel_pos = 1;
    Update();
    EXPECT_EQ(ins_state.sel_wpt, 0);
    EXPECT_EQ(ins_state.sel_pos, 1);
}

// In AUTO the unit passes one waypoint per update and judges arrival afresh against the
// waypoint it fetched at the start of the next update.
TEST_F(NavTest, AutoSequencingFetchesTheNextWaypointOnTheNextUpdate) {
    dir.Write("WAYPOINTS.DAT",
              "1 0.00000000 0.00000000\n2 0.00000000 0.00000000\n3 0.01745329 0.00000000\n");
    SetPosition(0, 0);
    EngageHold();

    Update();
    EXPECT_EQ(ins_state.to_wpt, 2);
    EXPECT_EQ(ins_state.wpt_reload, 1);
    Update();
    EXPECT_EQ(ins_state.to_wpt, 3);
    Update();
    EXPECT_EQ(ins_state.to_wpt, 3);
    EXPECT_EQ(ins_state.wpt_reload, 0);
    EXPECT_NEAR(ins_state.dist_nm, 60, 1e-3);
    EXPECT_EQ(host.key_events().size(), 3u);
}

}  // namespace
