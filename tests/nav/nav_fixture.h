// Shared set-up of the navigation tests: a fake host, a scratch working directory, and helpers
// that put the aircraft and the TO waypoint where a case wants them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "host/host_units.h"
#include "host/panel_interface.h"
#include "nav/nav_constants.h"
#include "nav/nav_update.h"
#include "nav/waypoint_fetch.h"
#include "state/ins_state.h"
#include "tests/support/fake_host.h"
#include "tests/support/work_dir.h"

class NavTest : public ::testing::Test {
protected:
    // Present position in degrees, longitude east positive, as the host's units carry it.
    void SetPosition(double lat_deg, double lon_deg_east) {
        host.Set(TOKEN_LATITUDE, lat_deg * LAT_UNITS_PER_DEG);
        const double lon = lon_deg_east < 0 ? lon_deg_east + 360 : lon_deg_east;
        host.Set(TOKEN_LONGITUDE, lon * LON_UNITS_PER_DEG);
    }

    // TO waypoint in radians, longitude WEST positive, already fetched.
    void SetWaypoint(double lat_rad, double lon_rad_west) {
        ins_state.wpt_lat_rad = lat_rad;
        ins_state.wpt_lon_rad = lon_rad_west;
        DecodeToWaypoint(ins_state);
        ins_state.wpt_reload = 0;
    }

    // Both autopilot inputs on and HOLD engaged, so the heading goes out as an event.
    void EngageHold() {
        host.Set(TOKEN_AP_MASTER, 1);
        host.Set(TOKEN_AP_HEADING, 1);
        ins_state.hold_engaged = 1;
    }

    void Update() { InsUpdateCallback(nullptr, SERVICE_PRE_UPDATE, 0); }

    WorkDir dir;
    FakeHost host;
};
