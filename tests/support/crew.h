// The crew and the host at the linked unit's panel, for tests that work its files end to end:
// a host cycle (the tick advances, then each gauge's service 6), a press followed by the cycles
// that release its key latch, and a waypoint keyed in after SET.
#pragma once

#include <cstdint>

#include "cdu/keypad.h"
#include "host/gauge_records.h"
#include "module/linkage.h"
#include "state/ins_state.h"
#include "tests/support/fake_host.h"

// A plan of two waypoints, the waypoint file its import writes, and the keypad digits of its
// first waypoint, N 47°26.98' W 122°18.50', as keyed after SET.
inline constexpr char TWO_WAYPOINT_PLAN[] =
    "[flightplan]\n"
    "title=Two waypoints\n"
    "waypoint.0=ALPHA, I, N47* 26.98', W122* 18.50', +023000.00,\n"
    "waypoint.1=BRAVO, I, S33* 51.50', E151* 12.25', +023000.00,\n";
inline constexpr char TWO_WAYPOINT_FILE[] = "1 0.82815289 2.13468313\n2 -0.59093940 -2.63901067\n";
inline constexpr char FIRST_WAYPOINT_DIGITS[] = "247269841221850";

class Crew {
public:
    explicit Crew(FakeHost& host) : host_(host) {}

    void Cycle() {
        host_.Set(TOKEN_TICK, static_cast<double>(++tick_));
        for (GaugeHeader* gauge : {Linkage.gauges[0], Linkage.gauges[1]}) {
            gauge->callback(gauge, SERVICE_PRE_UPDATE, 0);
        }
    }

    void Press(MouseOperation operation) {
        PixelPoint point{1, 1};
        operation(&point, MOUSE_LEFT_SINGLE);
    }

    // A press, then the cycles until its key latch is released.
    void Type(MouseOperation operation) {
        Press(operation);
        for (int i = 0; i < 5; ++i) Cycle();
    }

    // SET for TO waypoint `number`, then `digits` (e.g. "247269841221850") on the keypad.
    void KeyIn(std::uint8_t number, const char* digits) {
        constexpr MouseOperation DIGIT_KEYS[] = {OnKey0, OnKey1, OnKey2, OnKey3, OnKey4,
                                                 OnKey5, OnKey6, OnKey7, OnKey8, OnKey9};
        ins_state.to_wpt = number;
        Type(OnSet);
        for (; *digits != '\0'; ++digits) Type(DIGIT_KEYS[*digits - '0']);
    }

private:
    FakeHost& host_;
    std::int64_t tick_ = 100;
};
