// `panelhost fly --flightgear` against FlightGear itself, started by fgbridge launch: the unit
// flies the 172 along the plan FLIGHTGEAR_PLAN to its last waypoint, and a flight whose
// FlightGear is killed stops with what it has. The panelhost to run (a shell command: the Linux
// program, or the Windows one under wine) comes in FLIGHTGEAR_PANELHOST, the folder for its
// outputs in FLIGHTGEAR_OUT, FlightGear's rate in FLIGHTGEAR_SPEED_UP; FLIGHTGEAR_PICTURES=0 for
// a panelhost built without pictures.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "panelhost/flightgear/endpoint.h"
#include "panelhost/flightgear/properties.h"
#include "panelhost/flightgear/property_client.h"
#include "tests/flightgear/live_flight.h"
#include "tests/support/flight_summary.h"
#include "tests/support/environment_text.h"

namespace {

namespace fs = std::filesystem;

// The 172's KAP140 turns at the standard rate of 3 degrees a second.
constexpr double kTurnRateDegPerS = 3;

// How far the 172 may stray from the next leg when the unit turns it at a waypoint, in NM, for a
// largest ground speed V and a wind W (FLIGHTGEAR_WIND, "DIR@KT", FlightGear's wind at every
// altitude; calm without it). A turn at the rate w through a change of heading H, in the air,
// is a circle of radius TAS / w, which the wind carries W H / w further over the ground. The
// turn onto a leg at most 90 degrees from the last changes the track by at most 90 degrees and
// the heading by at most 2 asin(W / TAS) more (the wind correction before and after). TAS is at
// most V + W and at least V - W, since the ground speed is within W of it. So:
//   bound = (V + W) / w + W (90 degrees + 2 asin(W / (V - W))) / w.
// In calm air it is V / w, the turn's radius.
double OffLegBoundNm(double ground_speed_kt, double wind_kt) {
    const double rate_rad_per_s = kTurnRateDegPerS * std::numbers::pi / 180;
    const double most_heading_rad =
        std::numbers::pi / 2 + 2 * std::asin(std::min(1.0, wind_kt / (ground_speed_kt - wind_kt)));
    return ((ground_speed_kt + wind_kt) + wind_kt * most_heading_rad) / 3600 / rate_rad_per_s;
}

// FLIGHTGEAR_WIND's speed, 0 when unset.
double WindKt() {
    const std::string wind = EnvironmentText("FLIGHTGEAR_WIND");
    const std::size_t at = wind.find('@');
    return at == std::string::npos ? 0 : std::stod(wind.substr(at + 1));
}

TEST(FlightGearFlight, TheUnitFliesThePlanToItsLastWaypoint) {
    const fs::path out = EnvironmentText("FLIGHTGEAR_OUT");
    const int waypoints = PlanWaypointCount();
    ASSERT_GE(waypoints, 3) << "FLIGHTGEAR_PLAN names a plan with a turn";
    fs::remove_all(out);
    const CommandRun run = RunCommand(FlyCommand(out));
    const std::string& output = run.output;
    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << output;
    std::printf("%s(%.0f s wall clock in all)\n", output.c_str(), run.wall_s);

    const FlightSummary summary = ReadFlightSummary(out / "summary.txt");
    EXPECT_EQ(summary.end, "reached_last");
    ASSERT_EQ(summary.passages.size(), static_cast<std::size_t>(waypoints)) << output;
    const TrackSummary track = ReadTrack(out / "track.csv");
    // A row a simulated second.
    EXPECT_GE(track.rows, static_cast<int>(summary.flight_time_s)) << output;

    // The unit turns the aircraft at each waypoint onto the next leg: the aircraft passes within
    // the bound of it and overshoots the next leg by at most that. The first waypoint is where
    // FlightGear started the 172, which flew on its own until its autopilot came on: only its
    // passage counts. The legs of the test routes turn by 90 degrees at most.
    const double wind_kt = WindKt();
    const double radius_nm = OffLegBoundNm(track.max_ground_speed_kt, wind_kt);
    std::printf("bound at %.1f kt in a wind of %.0f kt: %.2f NM\n", track.max_ground_speed_kt,
                wind_kt, radius_nm);
    for (std::size_t i = 0; i < summary.passages.size(); ++i) {
        EXPECT_EQ(summary.passages[i].waypoint, static_cast<int>(i) + 1);
        if (i > 0) {
            EXPECT_LE(summary.passages[i].closest_nm, radius_nm) << "waypoint " << i + 1;
        }
    }
    ASSERT_EQ(summary.leg_max_off_route_nm.size(), static_cast<std::size_t>(waypoints - 1));
    for (std::size_t leg = 1; leg < summary.leg_max_off_route_nm.size(); ++leg) {
        EXPECT_LE(summary.leg_max_off_route_nm[leg], radius_nm) << "leg " << leg + 1;
    }

    // FlightGear's autopilot has the heading the unit last sent.
    const std::optional<flightgear::Endpoint> endpoint =
        flightgear::ParseEndpoint(EnvironmentText("FLIGHTGEAR_PORT"));
    ASSERT_TRUE(endpoint);
    flightgear::PropertyClient properties = flightgear::PropertyClient::Connect(
        endpoint->host, endpoint->port, std::chrono::seconds(5), std::chrono::seconds(30));
    ASSERT_GE(summary.heading_bug, 0) << "the summary names no heading bug";
    EXPECT_EQ(flightgear::ParseValue(properties.Get(flightgear::kHeadingBugProperty)),
              summary.heading_bug);
    EXPECT_TRUE(fs::exists(out / "route.png") || EnvironmentText("FLIGHTGEAR_PICTURES") == "0");
}

// Killed while the unit flies it, FlightGear takes the flight down with it: the flight says at
// what simulated time, keeps what it has and exits 1. Ends this FlightGear: run last.
TEST(FlightGearGone, TheFlightStopsWithWhatItHas) {
    const fs::path out = EnvironmentText("FLIGHTGEAR_OUT") + "-gone";
    fs::remove_all(out);
    const int flightgear_pid = std::atoi(EnvironmentText("FLIGHTGEAR_PID").c_str());
    ASSERT_GT(flightgear_pid, 0) << "run by fgbridge launch, which names FlightGear's process";
    FILE* pipe = popen(FlyCommand(out).c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    bool killed = false;
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
        // Some seconds after the flight has begun.
        if (!killed && output.find("the flight starts at") != std::string::npos) {
            std::this_thread::sleep_for(std::chrono::seconds(3));
            ASSERT_EQ(kill(flightgear_pid, SIGKILL), 0);
            killed = true;
        }
    }
    const int status = pclose(pipe);
    std::printf("%s", output.c_str());
    ASSERT_TRUE(killed) << output;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << output;
    EXPECT_NE(output.find("at simulated time"), std::string::npos) << output;
    EXPECT_NE(output.find(" of " + std::to_string(PlanWaypointCount()) + " waypoints passed"),
              std::string::npos)
        << output;
    const FlightSummary summary = ReadFlightSummary(out / "summary.txt");
    EXPECT_EQ(summary.end, "aircraft_lost");
    EXPECT_GT(summary.flight_time_s, 0);
    EXPECT_GE(ReadTrack(out / "track.csv").rows, static_cast<int>(summary.flight_time_s));
}

}  // namespace
