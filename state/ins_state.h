// The one state record of the unit. Every callback, mouse operation and string callback of
// both gauges works on it; it is the only channel between the display gauge and the
// computation gauge. Its initial values are static data: no code runs to set it up.
#pragma once

#include <cstdint>

#include "host/panel_interface.h"
#include "host/unit_files.h"
#include "state/waypoint_table.h"

// Indices into key_latch and key_release.
enum KeyIndex : int {
    KEY_HOLD = 0,
    KEY_SET = 1,
    KEY_INSERT = 2,
    KEY_LAST_WPT = 3,
    KEY_WPT_INC = 4,
    KEY_CLEAR = 5,
    KEY_0 = 6,
    KEY_9 = 15,
    KEY_COUNT = 16,
};

struct InsState {
    // Host variables, refreshed with LookupVar before every use.
    HostVar mv_tick{TOKEN_TICK, {}, 0, 0};
    HostVar mv_lat{TOKEN_LATITUDE, {}, 0, 0};
    HostVar mv_lon{TOKEN_LONGITUDE, {}, 0, 0};
    HostVar mv_magvar{TOKEN_MAGVAR, {}, 0, 0};
    HostVar mv_ground_speed{TOKEN_GROUND_SPEED, {}, 0, 0};
    HostVar mv_mach{TOKEN_MACH, {}, 0, 0};
    HostVar mv_oat{TOKEN_OAT, {}, 0, 0};
    HostVar mv_wind_speed{TOKEN_WIND_SPEED, {}, 0, 0};
    HostVar mv_wind_dir{TOKEN_WIND_DIRECTION, {}, 0, 0};
    HostVar mv_ap_master{TOKEN_AP_MASTER, {}, 0, 0};
    HostVar mv_ap_hdg{TOKEN_AP_HEADING, {}, 0, 0};
    HostVar mv_batt_power{TOKEN_BATTERY_POWER, {}, 0, 0};
    HostVar mv_main_power{TOKEN_MAIN_POWER, {}, 0, 0};

    // Copies of host values.
    std::int32_t tick = 0;              // last tick count read
    std::uint8_t batt_power = 0;        // token 364 as a flag
    std::uint8_t main_power = 0;        // token 566 as a flag
    std::uint8_t ap_master = 0;         // token 103 as a flag
    std::uint8_t ap_hdg_mode = 0;       // token 106 as a flag

    // Controls and modes.
    std::uint8_t sel_pos = 0;           // data selector: exactly one of the four is 1
    std::uint8_t sel_wpt = 1;
    std::uint8_t sel_dis_gs = 0;
    std::uint8_t sel_hdg_time = 0;
    std::uint8_t hold_engaged = 0;      // HOLD: the unit drives the heading bug
    std::uint8_t set_mode = 0;          // keypad coordinate entry active
    std::uint8_t blink_on = 0;          // entry echo visible (second half of each second)
    std::uint8_t blink_armed = 0;       // blink timer started for this entry mode
    std::int32_t blink_deadline = 0;    // tick at which the blink phase next turns off
    std::uint8_t last_wpt_armed = 0;    // LAST WPT armed
    std::uint8_t last_wpt_limit = 99;   // number WPT INC wraps after while armed
    std::uint8_t to_wpt = 1;            // TO waypoint number, 1 to 99
    std::uint8_t auto_mode = 1;         // AUTO/MAN switch: exactly one of the two is 1
    std::uint8_t man_mode = 0;
    std::uint8_t wpt_reload = 1;        // the computation must re-read the TO waypoint
    std::uint8_t plan_import_pending = 0;  // the display gauge must import the flight plan
    std::int32_t key_latch[KEY_COUNT] = {};    // key shown pressed and refusing presses
    std::int32_t key_release[KEY_COUNT] = {};  // tick at which the latch clears; -1 for none

    // Keypad entry.
    std::uint8_t entry_pos = 0;         // position the next key fills, 1 to 15; 16 complete
    double lat_digit[6] = {8.0, 8.0, 8.0, 8.0, 8.0, 8.0};
    double lon_digit[7] = {8.0, 8.0, 8.0, 8.0, 8.0, 8.0, 8.0};
    std::uint8_t entry_n = 0;
    std::uint8_t entry_s = 0;
    std::uint8_t entry_w = 0;
    std::uint8_t entry_e = 0;
    std::uint8_t lon_hundreds_one = 0;  // longitude hundreds digit keyed as 1
    std::uint8_t lon_at_180 = 0;        // 180 degrees keyed: only key 0 is taken

    // Waypoint data.
    WaypointTable wpt_table = {};
    std::int32_t plan_wpt_count = 0;    // waypoint lines found by the import's first pass
    std::int32_t last_wpt_number = 0;   // number of the waypoint file's last record, as last read

    // Navigation outputs.
    double pos_lat_deg = 0;             // present latitude, degrees, north positive
    double pos_lon_deg = 0;             // present longitude, degrees, east positive
    std::int32_t pos_lat_whole = 0;     // absolute whole degrees for display
    std::int32_t pos_lon_whole = 0;
    double pos_lat_min = 0;             // absolute minutes for display
    double pos_lon_min = 0;
    double pos_lat_rad = 0;             // present position, radians, same signs
    double pos_lon_rad = 0;
    double wpt_lat_rad = 0;             // TO waypoint, radians; longitude WEST positive
    double wpt_lon_rad = 0;
    double wpt_sin_lat = 0;             // sin(wpt_lat_rad), kept with it by the waypoint decode
    double wpt_cos_lat = 1;             // cos(wpt_lat_rad), likewise
    double wpt_lat_deg = 0;             // the same in degrees, same signs
    double wpt_lon_deg = 0;
    std::int32_t wpt_lat_whole = 0;     // absolute whole degrees for display
    std::int32_t wpt_lon_whole = 0;
    double wpt_lat_min = 0;             // absolute minutes for display
    double wpt_lon_min = 0;
    double dist_nm = 0;                 // distance to the TO waypoint, nautical miles
    double gs_kt = 0;                   // ground speed, knots
    std::uint8_t ete_whole_hours = 0;   // whole hours to go
    double ete_minutes = 0;             // whole minutes to go beyond the whole hours
    double hdg_deg = 0;                 // heading to steer, degrees magnetic, in (0, 360]

    // Intermediate values of the leg solution, read by nothing else.
    double ete_hours = 0;               // time to go, hours
    double magvar_rad = 0;              // magnetic variation, radians
    double course_rad = 0;              // course, reversed sign, plus variation
    double wind_speed_kt = 0;
    double wind_dir_rad = 0;            // direction the wind blows from, radians true
    double oat_k = 0;                   // outside air temperature, kelvin
    double tas_kt = 0;                  // true airspeed, knots
    double wca_sine = 0;                // sine of the wind correction angle, or -999

    // Click sound.
    std::int32_t click_sound_ok = 0;    // last result of RegisterRes; 0: no usable sound
    std::int32_t click_sound_id = 0;    // handle filled in by RegisterRes
    std::int32_t click_sound_resource = CLICK_SOUND_RESOURCE;
    std::intptr_t module_resource_handle = 0;  // stored at install (pointer-sized on 64 bits)
};

// The unit's state, initialised at load.
extern InsState ins_state;
