// Shared pieces of the display unit's tests: a fake host with the stand-in sound library
// reset, a click of any mouse operation, and a press that lets the refresh release the latch.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "cdu/keypad.h"
#include "panel/ins_gauge_callback.h"
#include "fssound/fssound_control.h"
#include "host/panel_interface.h"
#include "state/conversions.h"
#include "state/ins_state.h"
#include "tests/cdu/element_chain.h"
#include "tests/support/case_name.h"
#include "tests/support/fake_host.h"

inline std::int32_t Click(MouseOperation operation) {
    PixelPoint point{3, 4};
    return operation(&point, MOUSE_LEFT_SINGLE);
}

inline constexpr MouseOperation DIGIT_KEYS[10] = {OnKey0, OnKey1, OnKey2, OnKey3, OnKey4,
                                                  OnKey5, OnKey6, OnKey7, OnKey8, OnKey9};

class CduTest : public testing::Test {
protected:
    CduTest() {
        FsSoundReset();
        SetTick(tick);
    }
    ~CduTest() override { FsSoundReset(); }

    void SetPower(double battery, double main) {
        host.Set(TOKEN_BATTERY_POWER, battery);
        host.Set(TOKEN_MAIN_POWER, main);
        ins_state.batt_power = LowByte(battery);
        ins_state.main_power = LowByte(main);
    }

    void SetTick(std::int32_t value) {
        tick = value;
        host.Set(TOKEN_TICK, value);
    }

    // One panel refresh at the current tick.
    void Refresh() { InsGaugeCallback(chain.gauge(), SERVICE_PRE_UPDATE, 0); }

    // Lets `ticks` ticks pass, one refresh each.
    void Advance(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            SetTick(tick + 1);
            Refresh();
        }
    }

    // A click, then the refreshes until its latch has been released.
    void Type(MouseOperation operation) {
        Click(operation);
        Advance(5);
    }

    // Digit keys given as a string, e.g. "247".
    void TypeDigits(const char* digits) {
        for (; *digits != '\0'; ++digits) Type(DIGIT_KEYS[*digits - '0']);
    }

    FakeHost host;
    ElementChain chain;
    std::int32_t tick = 100;
};
