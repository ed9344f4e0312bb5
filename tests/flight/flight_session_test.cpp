// The flight session with a scripted unit, an aircraft that moves a degree north a cycle and a
// clock the test sets: the track it keeps, where HOLD steers from the unit's waypoint file as
// that file changes, the TO changes, and the rate and pause it passes to its clock.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/angles.h"
#include "host/unit_files.h"
#include "panelhost/flight/flight_clock.h"
#include "panelhost/flight/flight_session.h"
#include "tests/flight/scripted_flight.h"
#include "tests/support/work_dir.h"

namespace flight {
namespace {

// Owes `owed_s` simulated seconds at each call and keeps what it was told.
class SetClock : public FlightClock {
public:
    double Elapsed(double, int) override {
        ++calls;
        return owed_s;
    }
    double WallSecondsToNextCycle(double, int) const override { return 0.25; }
    void Wait(double) override {}
    void RateChanged(int rate) override { rates.push_back(rate); }
    void PauseChanged(bool paused) override { pauses.push_back(paused); }
    int most_rate() const override { return 8; }

    double owed_s = 1;
    int calls = 0;
    std::vector<int> rates;
    std::vector<bool> pauses;
};

const auto kAll = [](const StepReport&) { return true; };

std::vector<double> Times(const std::vector<TrackSample>& track) {
    std::vector<double> times;
    for (const TrackSample& sample : track) times.push_back(sample.time_s);
    return times;
}

TEST(FlightSessionTrack, KeepsTheStateEachWholeSecondsCycleTookAndEndsWithTheLastCycle) {
    WorkDir dir;
    ScriptedUnit unit(std::vector<ScriptedUnit::Entry>(100, {90, "01"}));
    ScriptedAircraft aircraft;
    SetClock clock;
    clock.owed_s = 2.5;   // 45 cycles
    FlightSession session(unit, aircraft, clock, dir.path());
    EXPECT_EQ(session.Advance(0, 1e9, kAll), 45);

    ASSERT_EQ(Times(session.track()), (std::vector<double>{0, 1, 2}));
    // The aircraft moves a degree a cycle: the samples hold the state cycles 0, 18 and 36 took.
    EXPECT_EQ(session.track()[1].position.lat_deg, 18);
    EXPECT_EQ(session.track()[2].position.lat_deg, 36);
    EXPECT_EQ(session.track()[2].to_wpt, 1);
    session.EndTrack();
    session.EndTrack();
    ASSERT_EQ(session.track().size(), 4u);
    EXPECT_DOUBLE_EQ(session.track().back().time_s, 44 / 18.0);
    EXPECT_EQ(session.track().back().position.lat_deg, 44);
}

TEST(FlightSessionTrack, PastItsMostDropsEveryOtherSampleAndSamplesHalfAsOften) {
    WorkDir dir;
    ScriptedUnit unit(std::vector<ScriptedUnit::Entry>(200, {90, "01"}));
    ScriptedAircraft aircraft;
    SetClock clock;
    FlightSession session(unit, aircraft, clock, dir.path(), 4);
    for (int second = 0; second < 6; ++second) session.Advance(0, 1e9, kAll);
    // Seconds 0 to 4 made five samples, one over; 5 falls between the two-second samples.
    EXPECT_EQ(Times(session.track()), (std::vector<double>{0, 2, 4}));
    session.Advance(0, 1e9, kAll);
    EXPECT_EQ(Times(session.track()), (std::vector<double>{0, 2, 4, 6}));
}

// A waypoint file as the unit writes it: "N lat lon", radians, longitude west positive.
void WriteWaypoints(const WorkDir& dir, const std::vector<geo::GeoPoint>& points, int age_s) {
    std::string text;
    for (std::size_t i = 0; i < points.size(); ++i) {
        char line[80];
        std::snprintf(line, sizeof line, "%zu %.9f %.9f\n", i + 1,
                      points[i].lat_deg / DEG_PER_RAD, -points[i].lon_deg / DEG_PER_RAD);
        text += line;
    }
    dir.Write(WAYPOINT_FILE_NAME, text);
    // A new time for each version, however fast the test writes them.
    std::filesystem::last_write_time(
        dir.path() / WAYPOINT_FILE_NAME,
        std::filesystem::file_time_type::clock::now() - std::chrono::seconds(age_s));
}

void ExpectNear(const std::optional<geo::GeoPoint>& got, geo::GeoPoint want) {
    ASSERT_TRUE(got.has_value());
    EXPECT_NEAR(got->lat_deg, want.lat_deg, 1e-7);
    EXPECT_NEAR(got->lon_deg, want.lon_deg, 1e-7);
}

TEST(FlightSessionHoldSteerPoint, FollowsTheToWaypointOfTheFileAsTheUnitLastReadIt) {
    WorkDir dir;
    const geo::GeoPoint one{47, -122}, two{46.5, -121}, other_two{45, -120};
    WriteWaypoints(dir, {one, two}, 30);
    ScriptedUnit unit({{90, "02"},
                       {std::nullopt, "02"},
                       {90, "05"},      // past the file's end: the last position read stays
                       {90, "02"},      // the file replaced before this cycle, then an input
                       {90, "02"}});
    ScriptedAircraft aircraft;
    SetClock clock;
    FlightSession session(unit, aircraft, clock, dir.path());

    session.Cycle();
    ExpectNear(session.hold_steer_point(), two);
    session.Cycle();
    EXPECT_FALSE(session.hold_steer_point().has_value()) << "HOLD sent no bug";
    session.Cycle();
    ExpectNear(session.hold_steer_point(), two);

    WriteWaypoints(dir, {one, other_two}, 10);
    session.InputGiven();
    session.Cycle();
    ExpectNear(session.hold_steer_point(), other_two);
    ASSERT_EQ(session.Waypoints().size(), 2u);
    EXPECT_EQ(session.to_changes().size(), 3u) << "02, 05, then 02 again";
    EXPECT_EQ(session.to_changes()[1].cycle, 3);
    EXPECT_EQ(session.to_changes()[1].to_wpt, 5);
}

TEST(FlightSessionTime, PassesRateAndPauseToItsClockAndRunsNothingWhilePaused) {
    WorkDir dir;
    ScriptedUnit unit(std::vector<ScriptedUnit::Entry>(100, {90, "01"}));
    ScriptedAircraft aircraft;
    SetClock clock;
    FlightSession session(unit, aircraft, clock, dir.path());

    session.SetRate(16);   // past the clock's most
    session.SetRate(3);    // not a rate the keys step through
    session.SetRate(4);
    EXPECT_EQ(session.rate(), 4);
    EXPECT_EQ(clock.rates, (std::vector<int>{4}));

    session.TogglePause();
    EXPECT_FALSE(session.WallSecondsToNextCycle().has_value());
    EXPECT_EQ(session.Advance(1, 1e9, kAll), 0);
    EXPECT_EQ(clock.calls, 1) << "a simulator's time is taken while paused";
    session.TogglePause();
    EXPECT_EQ(clock.pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(session.WallSecondsToNextCycle(), 0.25);
    EXPECT_EQ(session.Advance(1, 1e9, kAll), 18);
}

}  // namespace
}  // namespace flight
