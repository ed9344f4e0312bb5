// QorJet, the project's twin-jet for FlightGear's YASim, flies the plan FLIGHTGEAR_PLAN on its
// generic autopilot with the unit steering, at the altitude (FG_ALTITUDE_FT), calibrated
// airspeed (FG_VC_KT) and wind (FG_WIND, "DIR@KT") fgbridge launch started it in, before the
// first waypoint. It must reach the last waypoint, and stay off each leg by no more than the turn
// onto it allows. Beside it `panelhost fly` flies the plan in the same air, with its own
// aircraft, for comparison.
//
// The bound on the distance off a leg. The unit has no turn anticipation: it moves to the next
// waypoint once within 0.5 NM of this one, and then steers straight for the next waypoint. The
// aircraft therefore begins its turn on the inbound track, at most 0.5 NM from the waypoint, and
// overshoots the new leg. A turn of the track through an angle D at a radius r displaces the
// aircraft outward, perpendicular to the new course, by r (1 - cos D). Banked at phi, the
// aircraft's acceleration across its heading is g tan phi; across its track in a wind it is that
// times cos(drift), with sin(drift) <= wind / TAS <= wind / (V - wind) for the largest ground
// speed V. So no part of the turn is wider than r = V^2 / (g tan(phi) cos(drift)). The autopilot
// (Systems/autopilot.xml) banks k degrees for each degree of heading error, at most phi_max, and
// changes the bank by at most p degrees a second:
//   - at the bank limit: r (1 - cos D), r at phi_max;
//   - the roll-out, bank = k e below e1 = phi_max / k: the offset grows by
//     (V^2 / (g cos(drift))) * integral of sin e / tan(k e) de from 0 to e1,
//     at most (V^2 / (g cos(drift))) * phi_max / k^2 (sin e <= e, tan(k e) >= k e; radians);
//   - the roll-in, phi_max / p seconds: at most V (phi_max / p) sin(min(D, 90 degrees)), as if
//     flown straight at the old track;
//   - plus the 0.5 NM from the waypoint where the turn begins.
// D is the angle between the track the aircraft arrives on (over the 30 s before its closest
// approach to the waypoint, when it flies straight for it) and the new leg's course.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <sstream>
#include <string>

#include "panelhost/geo/geodesic.h"
#include "panelhost/geo/gnomonic_leg.h"
#include "panelhost/plan/flight_plan.h"
#include "tests/flightgear/live_flight.h"
#include "tests/support/environment_text.h"
#include "tests/support/flight_summary.h"

namespace {

namespace fs = std::filesystem;

constexpr double kG = 9.80665;            // m/s^2
constexpr double kMetresPerNm = 1852;
constexpr double kArrivalNm = 0.5;        // where the unit moves on to the next waypoint
constexpr double kStraightBeforeS = 30;   // of the track before a waypoint that shows the arrival

double Radians(double deg) { return deg * std::numbers::pi / 180; }
double MetresPerSecond(double kt) { return kt * kMetresPerNm / 3600; }

// The number in <tag> after the component named `name` in the autopilot's file.
double ConfiguredNumber(const std::string& xml, const std::string& name, const std::string& tag) {
    const std::size_t component = xml.find("<name>" + name + "</name>");
    const std::size_t open = xml.find("<" + tag + ">", component);
    if (component == std::string::npos || open == std::string::npos) {
        ADD_FAILURE() << "no <" << tag << "> for " << name;
        return NAN;
    }
    return std::stod(xml.substr(open + tag.size() + 2));
}

struct TurnLaw {
    double bank_limit_deg;      // phi_max
    double bank_per_error;      // k, degrees of bank per degree of heading error
    double roll_rate_deg_s;     // p
};

TurnLaw ReadTurnLaw(const fs::path& autopilot) {
    std::ifstream in(autopilot);
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return {ConfiguredNumber(xml, "heading bug hold: bank", "u_max"),
            -ConfiguredNumber(xml, "heading bug hold: bank", "Kp"),
            ConfiguredNumber(xml, "heading bug hold: roll rate", "max-rate-of-change")};
}

// The bound on the distance off the new leg after a turn through `turn_deg`, in NM, for the
// largest ground speed and the wind.
double OffLegBoundNm(const TurnLaw& law, double turn_deg, double ground_speed_kt, double wind_kt) {
    const double v = MetresPerSecond(ground_speed_kt);
    const double cos_drift = std::cos(std::asin(std::min(1.0, wind_kt / (ground_speed_kt - wind_kt))));
    const double per_cot = v * v / (kG * cos_drift);   // the turn's radius times tan(bank)
    const double phi = Radians(law.bank_limit_deg);
    const double d = Radians(turn_deg);
    const double arc = per_cot / std::tan(phi) * (1 - std::cos(d));
    const double roll_out = per_cot * phi / (law.bank_per_error * law.bank_per_error);
    const double roll_in = v * (law.bank_limit_deg / law.roll_rate_deg_s) *
                           std::sin(std::min(d, std::numbers::pi / 2));
    return kArrivalNm + (arc + roll_out + roll_in) / kMetresPerNm;
}

// The track's course over the kStraightBeforeS before `time_s`, degrees true.
double ArrivalCourseDeg(const TrackSummary& track, double time_s) {
    const auto at = [&](double t) {
        const auto found = std::lower_bound(
            track.fixes.begin(), track.fixes.end(), t,
            [](const TrackFix& f, double time) { return f.time_s < time; });
        return found == track.fixes.end() ? track.fixes.back() : *found;
    };
    const TrackFix from = at(time_s - kStraightBeforeS);
    const TrackFix to = at(time_s);
    return geo::CourseDeg({from.lat_deg, from.lon_deg}, {to.lat_deg, to.lon_deg});
}

// The track's largest distance from the leg between the passages of its two waypoints, NM.
double OffLegBetweenNm(const TrackSummary& track, const geo::GnomonicLeg& leg, double from_s,
                       double to_s) {
    double off = 0;
    for (const TrackFix& f : track.fixes) {
        if (f.time_s >= from_s && f.time_s <= to_s) {
            off = std::max(off, leg.DistanceNm({f.lat_deg, f.lon_deg}));
        }
    }
    return off;
}

double TurnDeg(double from_deg, double to_deg) {
    return std::abs(std::fmod(to_deg - from_deg + 540.0, 360.0) - 180);
}

// The standard atmosphere below the tropopause: the temperature at `altitude_ft`, kelvin; the
// Mach number of a calibrated airspeed there (the pitot pressure of the airspeed at sea level,
// over the static pressure there); the true airspeed of a Mach number at a temperature, knots.
constexpr double kSeaLevelKelvin = 288.15;
constexpr double kSeaLevelSoundKt = 661.4786;
double StandardKelvin(double altitude_ft) { return kSeaLevelKelvin - 0.0019812 * altitude_ft; }
double MachOfCalibrated(double calibrated_kt, double altitude_ft) {
    const double pressure_ratio = std::pow(StandardKelvin(altitude_ft) / kSeaLevelKelvin, 5.25588);
    const double ratio = calibrated_kt / kSeaLevelSoundKt;
    const double impact = std::pow(1 + 0.2 * ratio * ratio, 3.5) - 1;   // over sea-level pressure
    return std::sqrt(5 * (std::pow(impact / pressure_ratio + 1, 2.0 / 7) - 1));
}
double TrueAirspeedKt(double mach, double kelvin) {
    return mach * kSeaLevelSoundKt * std::sqrt(kelvin / kSeaLevelKelvin);
}

TEST(JetFlight, ReachesTheLastWaypointWithinTheBoundOfItsTurns) {
    const fs::path out = EnvironmentText("FLIGHTGEAR_OUT");
    const plan::FlightPlan plan = plan::ReadFlightPlan(EnvironmentText("FLIGHTGEAR_PLAN"));
    const TurnLaw law = ReadTurnLaw(EnvironmentText("QORJET_AUTOPILOT"));
    double wind_from_deg = 0, wind_kt = 0;
    ASSERT_EQ(std::sscanf(EnvironmentText("FG_WIND").c_str(), "%lf@%lf", &wind_from_deg, &wind_kt), 2)
        << "FG_WIND names the wind as DIR@KT";

    fs::remove_all(out);
    const CommandRun run = RunCommand(FlyCommand(out));
    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.output;
    std::printf("%s(%.0f s wall clock in all)\n", run.output.c_str(), run.wall_s);

    const FlightSummary summary = ReadFlightSummary(out / "summary.txt");
    EXPECT_EQ(summary.end, "reached_last");
    ASSERT_EQ(summary.passages.size(), plan.waypoints.size()) << run.output;
    ASSERT_EQ(summary.leg_max_off_route_nm.size(), plan.waypoints.size() - 1);
    const TrackSummary track = ReadTrack(out / "track.csv");
    ASSERT_FALSE(track.fixes.empty());

    std::printf("bank limit %g deg, %g deg of bank per deg of heading error, roll rate %g deg/s; "
                "ground speed up to %.1f kt, wind %g kt\n",
                law.bank_limit_deg, law.bank_per_error, law.roll_rate_deg_s,
                track.max_ground_speed_kt, wind_kt);
    std::printf("leg    turn   off the leg   bound\n");
    // fgbridge launch started the jet before the first waypoint (FLIGHTGEAR_START_BEFORE_NM),
    // so that its autopilot has settled it before it gets there: every leg begins with a turn.
    // Until it has passed the first waypoint its distance from the route is its distance from
    // that waypoint, which the flight counts to leg 1: leg 1 counts from that passage here.
    for (std::size_t leg = 0; leg < summary.leg_max_off_route_nm.size(); ++leg) {
        const double arrival = ArrivalCourseDeg(track, summary.passages[leg].time_s);
        const double course = geo::CourseDeg(plan.waypoints[leg], plan.waypoints[leg + 1]);
        const double turn = TurnDeg(arrival, course);
        const double bound = OffLegBoundNm(law, turn, track.max_ground_speed_kt, wind_kt);
        const double off =
            leg > 0 ? summary.leg_max_off_route_nm[leg]
                    : OffLegBetweenNm(track, geo::GnomonicLeg(plan.waypoints[0], plan.waypoints[1]),
                                      summary.passages[0].time_s, summary.passages[1].time_s);
        std::printf("%2zu-%-2zu %5.1f   %8.2f NM  %5.2f NM\n", leg + 1, leg + 2, turn, off, bound);
        EXPECT_LE(off, bound) << "leg " << leg + 1 << ", after a turn of " << turn << " degrees";
    }

    // `panelhost fly`'s own aircraft in the same air: the true airspeed of the calibrated
    // airspeed at the altitude in the standard atmosphere, its temperature, the wind.
    const double altitude_ft = std::stod(EnvironmentText("FG_ALTITUDE_FT"));
    const double kelvin = StandardKelvin(altitude_ft);
    const double mach = MachOfCalibrated(std::stod(EnvironmentText("FG_VC_KT")), altitude_ft);
    const double tas_kt = TrueAirspeedKt(mach, kelvin);
    std::printf("%s kt calibrated at %s ft: Mach %.3f, %.1f kt true at %.1f C\n",
                EnvironmentText("FG_VC_KT").c_str(), EnvironmentText("FG_ALTITUDE_FT").c_str(),
                mach, tas_kt, kelvin - 273.15);
    std::ostringstream fly;
    fly << EnvironmentText("FLIGHTGEAR_PANELHOST") << " fly '" << plan.path.string() << "' --tas "
        << std::lround(tas_kt) << " --oat " << std::lround(kelvin - 273.15) << " --wind "
        << wind_from_deg << "/" << wind_kt << " --out '" << out.string() << "-fly' 2>&1";
    const CommandRun own = RunCommand(fly.str());
    ASSERT_TRUE(WIFEXITED(own.status) && WEXITSTATUS(own.status) == 0) << fly.str() << "\n"
                                                                       << own.output;
    const FlightSummary beside = ReadFlightSummary(out.string() + "-fly/summary.txt");
    std::printf("%s\n%-28s %12s %12s\n", fly.str().c_str(), "", "QorJet", "panelhost fly");
    std::printf("%-28s %12.0f %12.0f\n", "flight time, s", summary.flight_time_s,
                beside.flight_time_s);
    std::printf("%-28s %12.2f %12.2f\n", "largest off the legs, NM", summary.max_off_route_nm,
                beside.max_off_route_nm);
    for (std::size_t leg = 0; leg < summary.leg_max_off_route_nm.size(); ++leg) {
        std::printf("  leg %2zu-%-2zu off, NM %14.2f %12.2f\n", leg + 1, leg + 2,
                    summary.leg_max_off_route_nm[leg], beside.leg_max_off_route_nm[leg]);
    }
}

}  // namespace
