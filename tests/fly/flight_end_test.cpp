// How a flight ends when the unit stops steering or the time runs out, and where HOLD steered at
// the end, with a scripted unit in place of the module.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "panelhost/commands/fly/route_flight.h"
#include "tests/support/work_dir.h"

namespace fly {
namespace {

// Takes the plan into its waypoint file on a PLAN click (the route's two waypoints, in radians
// to within 1e-12), then sends a fixed heading bug for a number of cycles after HOLD and none
// afterwards.
class ScriptedUnit : public flight::UnitPanel {
public:
    ScriptedUnit(const std::filesystem::path& dir, long steering_cycles)
        : dir_(dir), steering_cycles_(steering_cycles) {}

    void SetVariable(std::uint32_t, double) override {}
    void Cycle() override { cycles_after_hold_ += hold_ ? 1 : 0; }
    void Click(std::string_view control) override {
        if (control == "PLAN") {
            std::ofstream(dir_ / "WAYPOINTS.DAT") << "1 0.820304748437 2.135061273965\n"
                                                    "2 0.814487566040 2.120575041173\n";
        }
        if (control == "HOLD") hold_ = true;
    }
    std::optional<int> HeadingBug() const override {
        if (!hold_ || cycles_after_hold_ > steering_cycles_) return std::nullopt;
        return 120;
    }
    std::string DisplayText(std::string_view display) const override {
        return display == "wpt_number_display" ? "02" : "";
    }
    void Snapshot(const std::filesystem::path&) override {}

private:
    std::filesystem::path dir_;
    long steering_cycles_;
    bool hold_ = false;
    long cycles_after_hold_ = 0;
};

class FlightEnd : public testing::Test {
protected:
    FlightResult FlyScripted(long steering_cycles, double max_hours) {
        ScriptedUnit unit(dir_.path(), steering_cycles);
        FlightSettings settings;
        settings.max_hours = max_hours;
        settings.work_dir = dir_.path();
        settings.out_dir = dir_.path();
        std::ostringstream out;
        const std::vector<plan::Waypoint> route = {{47.0, -122.33, 1}, {46.6667, -121.5, 2}};
        return Fly(unit, route, settings, out);
    }
    WorkDir dir_;
};

TEST_F(FlightEnd, HoldReleasedWhenTheBugStops) {
    const FlightResult result = FlyScripted(180, 24);
    EXPECT_EQ(result.end, fly::FlightEnd::kHoldReleased);
    EXPECT_NEAR(result.time_s, 180.0 / 18, 1.0 / 18 + 1e-9);
    EXPECT_EQ(result.stats.passages().size(), 1u);   // the start, waypoint 1
    EXPECT_NE(EndText(result).find("HOLD was released after 0:00:10, 1 of 2"), std::string::npos);
    EXPECT_FALSE(result.hold_steer_point.has_value());   // nothing for route.png to mark
}

TEST_F(FlightEnd, TimeLimit) {
    const FlightResult result = FlyScripted(1'000'000, 0.01);
    EXPECT_EQ(result.end, fly::FlightEnd::kMaxHours);
    EXPECT_NEAR(result.time_s, 36, 1e-9);
    // One track sample a simulated second, the last at the end.
    EXPECT_EQ(result.track.size(), 37u);
    EXPECT_NEAR(result.stats.flown_nm(), 450.0 * 36 / 3600, 1e-6);
    // Still steering at the end, to the TO waypoint the unit shows, 02.
    ASSERT_TRUE(result.hold_steer_point.has_value());
    EXPECT_NEAR(result.hold_steer_point->lat_deg, 46.6667, 1e-9);
    EXPECT_NEAR(result.hold_steer_point->lon_deg, -121.5, 1e-9);
}

}  // namespace
}  // namespace fly
