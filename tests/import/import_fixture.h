// Shared set-up of the import tests: a fresh unit state with a fake host, in a scratch
// working directory, and a way to run a plan through the click and the import.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/unit_files.h"
#include "state/ins_state.h"
#include "store/plan_import.h"
#include "tests/support/fake_host.h"
#include "tests/support/work_dir.h"

inline constexpr const char* PLAN = PLAN_FILE_NAME;
inline constexpr const char* WAYPOINTS = WAYPOINT_FILE_NAME;
inline constexpr const char* TEMP = IMPORT_TEMP_FILE_NAME;

// A file of fixtures/ by name, or any file by its full path.
std::string ReadFixture(const std::string& name);

class ImportTest : public ::testing::Test {
protected:
    // Clicks the plan-load area and runs the import, as the display gauge would.
    std::string ImportPlan(const std::string& plan) {
        dir_.Write(PLAN, plan);
        OnLoadPlan(nullptr, 0);
        EXPECT_EQ(ins_state.plan_import_pending, 1);
        ImportFlightPlan(ins_state);
        return dir_.Read(WAYPOINTS);
    }

    FakeHost host_;
    WorkDir dir_;
};
