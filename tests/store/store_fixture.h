// Shared set-up of the waypoint store tests: a fake host (which resets the unit's state), a
// scratch working directory, and the names of what is left in it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "state/ins_state.h"
#include "tests/support/fake_host.h"
#include "tests/support/work_dir.h"

// One record as the C library prints it, the reference the unit's writer must match.
inline std::string Record(int number, float lat_rad, float lon_rad) {
    char text[160];
    std::snprintf(text, sizeof text, "%d %.8f %.8f\n", number, static_cast<double>(lat_rad),
                  static_cast<double>(lon_rad));
    return text;
}

class StoreTest : public ::testing::Test {
protected:
    std::vector<std::string> DirectoryNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    WorkDir dir;
    FakeHost host;
};
