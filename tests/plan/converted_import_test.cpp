// An XML plan's text imported by the unit itself: the waypoint file holds the XML's positions
// to the precision the text keeps (minutes to four decimals) and the unit can hold (32-bit
// floats of radians).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/unit_files.h"
#include "panelhost/plan/flight_plan.h"
#include "state/ins_state.h"
#include "store/plan_import.h"
#include "tests/plan/short_route.h"
#include "tests/support/case_name.h"
#include "tests/support/fake_host.h"
#include "tests/support/work_dir.h"

namespace {

constexpr double kPi = 3.141592653589793;

struct Record {
    double lat_rad;
    double lon_rad;   // west positive, as the unit stores it
};

std::vector<Record> Records(const std::string& file) {
    std::vector<Record> records;
    std::istringstream lines(file);
    int number = 0;
    Record record{};
    while (lines >> number >> record.lat_rad >> record.lon_rad) records.push_back(record);
    return records;
}

// The text's rounding, and the unit's float of radians with its eight printed decimals.
double Tolerance(double radians) {
    const float stored = static_cast<float>(radians);
    const double float_step = std::nextafter(std::fabs(stored), INFINITY) - std::fabs(stored);
    return kTextPrecisionDeg * kPi / 180 + float_step + 5e-9;
}

class ConvertedImport : public testing::TestWithParam<const char*> {
protected:
    FakeHost host_;
    WorkDir dir_;
};

TEST_P(ConvertedImport, TheUnitStoresTheXmlPositions) {
    const plan::FlightPlan read =
        plan::ReadFlightPlan(std::filesystem::path(PLAN_FIXTURES) / GetParam());
    dir_.Write(PLAN_FILE_NAME, read.bytes);
    OnLoadPlan(nullptr, 0);
    ASSERT_EQ(ins_state.plan_import_pending, 1);
    ImportFlightPlan(ins_state);

    const std::vector<Record> records = Records(dir_.Read(WAYPOINT_FILE_NAME));
    ASSERT_EQ(records.size(), std::size(kShortRoute));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const double lat = kShortRoute[i].lat_deg * kPi / 180;
        const double lon_west = -kShortRoute[i].lon_deg * kPi / 180;
        EXPECT_NEAR(records[i].lat_rad, lat, Tolerance(lat)) << kShortRoute[i].ident;
        EXPECT_NEAR(records[i].lon_rad, lon_west, Tolerance(lon_west)) << kShortRoute[i].ident;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ConvertedImport, testing::ValuesIn(kShortRouteFiles),
                         CaseNameBy{[](const char* file) { return file; }});

}  // namespace
