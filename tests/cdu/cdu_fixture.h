// Shared pieces of the display unit's tests: a fake host with the stand-in sound library
// reset, a click of any mouse operation, and a press that lets the refresh release the latch.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "fssound/fssound_control.h"
#include "host/panel_interface.h"
#include "state/ins_state.h"
#include "tests/support/fake_host.h"

// Names a parameterised case after the `name` field of its parameter.
struct CaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& case_info) const {
        return case_info.param.name;
    }
};

inline std::int32_t Click(MouseOperation operation) {
    PixelPoint point{3, 4};
    return operation(&point, MOUSE_LEFT_SINGLE);
}

class CduTest : public testing::Test {
protected:
    CduTest() { FsSoundReset(); }
    ~CduTest() override { FsSoundReset(); }

    void SetPower(double battery, double main) {
        host.Set(TOKEN_BATTERY_POWER, battery);
        host.Set(TOKEN_MAIN_POWER, main);
        ins_state.batt_power = static_cast<std::uint8_t>(battery);
        ins_state.main_power = static_cast<std::uint8_t>(main);
    }

    void SetTick(std::int32_t tick) { host.Set(TOKEN_TICK, tick); }

    FakeHost host;
};
