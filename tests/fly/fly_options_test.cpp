// Command-line options of `panelhost fly`: values taken, and bad values refused by name.
#include <gtest/gtest.h>

#include <ostream>

#include "panelhost/commands/command_error.h"
#include "panelhost/commands/fly/fly_options.h"
#include "tests/support/case_name.h"

namespace fly {
namespace {

// Mixes both spellings of an option, a value after an equals sign as in --wind=270/60 and a value
// as the next argument as in --tas 480; the one argument without a leading dash becomes the plan.
TEST(FlyOptions, ValuesInBothSpellings) {
    // The values "-56.5" and "-15.5" follow options that need a value, so they are read as
    // negative numbers, not as options.
    const std::vector<std::string> args = {"route.PLN", "--tas", "480", "--wind=270/60",
                                           "--oat", "-56.5", "--magvar", "-15.5",
                                           "--max-hours", "2", "--snapshot-every", "10",
                                           "--realtime", "--out", "o", "--dir", "d"};
    const FlyOptions options = ParseFlyOptions(args);
    EXPECT_EQ(options.plan, "route.PLN");
    EXPECT_EQ(options.aircraft.tas_kt, 480);
    // 270/60 splits at the slash into the direction the wind comes from, 270, and its speed, 60
    // kt, kept in two fields of the aircraft settings.
    EXPECT_EQ(options.aircraft.wind_from_deg, 270);
    EXPECT_EQ(options.aircraft.wind_kt, 60);
    EXPECT_EQ(options.aircraft.oat_c, -56.5);
    EXPECT_EQ(options.aircraft.magvar_deg, -15.5);
    EXPECT_EQ(options.max_hours, 2);
    EXPECT_EQ(options.snapshot_every_min, 10);
    EXPECT_TRUE(options.realtime);
    EXPECT_EQ(options.out, "o");
    EXPECT_EQ(options.dir, std::filesystem::path("d"));
}

// The endpoint after --flightgear is kept as the text given, with the brackets of an IPv6 address;
// a bare port such as 5401 is accepted too.
TEST(FlyOptions, FlightGearAndItsRate) {
    const std::vector<std::string> args = {"--flightgear=[::1]:5401", "--speed-up", "8",
                                           "--frame-timeout", "2.5"};
    const FlyOptions options = ParseFlyOptions(args);
    EXPECT_EQ(options.flightgear, "[::1]:5401");
    EXPECT_EQ(options.speed_up, 8);
    EXPECT_EQ(options.frame_timeout_s, 2.5);
    // Without --speed-up the rate is 1, and without --frame-timeout frame_timeout_s stays empty.
    const FlyOptions defaults = ParseFlyOptions(std::vector<std::string>{"--flightgear", "5401"});
    EXPECT_EQ(defaults.speed_up, 1);
    EXPECT_FALSE(defaults.frame_timeout_s);
}

// With --flightgear start, the settings for the FlightGear to be launched go into flightgear_start
// rather than into the aircraft settings that the plain flight uses.
TEST(FlyOptions, FlightGearStartedWithWhatItFlies) {
    const std::vector<std::string> args = {
        "--flightgear", "start", "--aircraft", "qorjet", "--altitude", "35000", "--airspeed",
        "264", "--wind", "270@80", "--start-before", "40", "--headless", "--flightgear-dir",
        "fg", "--speed-up", "8"};
    const FlyOptions options = ParseFlyOptions(args);
    ASSERT_TRUE(options.flightgear_start);
    const commands::FlightGearStart& start = *options.flightgear_start;
    EXPECT_EQ(start.launch.aircraft, "qorjet");
    EXPECT_EQ(start.launch.altitude_ft, 35000);
    EXPECT_EQ(start.launch.airspeed_kt, 264);
    ASSERT_TRUE(start.launch.wind);
    // A started FlightGear takes its wind as DIR@KT, 270@80 here, where the plain flight takes
    // DIR/KT.
    EXPECT_EQ(start.launch.wind->from_deg, 270);
    EXPECT_EQ(start.launch.wind->kt, 80);
    EXPECT_EQ(start.start_before_nm, 40);
    EXPECT_TRUE(start.launch.headless);
    // The folder given by --flightgear-dir is kept as the start's session.
    EXPECT_EQ(start.session, "fg");
    // Calm air given is FlightGear's own weather, as none given.
    const FlyOptions calm = ParseFlyOptions(std::vector<std::string>{"--flightgear", "start"});
    ASSERT_TRUE(calm.flightgear_start);
    EXPECT_FALSE(calm.flightgear_start->launch.wind);
    // Given nothing else, the started FlightGear flies c172p, headless stays false and no wind is
    // set.
    EXPECT_EQ(calm.flightgear_start->launch.aircraft, "c172p");
    EXPECT_FALSE(calm.flightgear_start->launch.headless);
}

// One refused command line, with the exact text its error must carry.
struct BadCase {
    const char* name;
    std::vector<std::string> args;
    // Compared whole with EXPECT_STREQ, so an error carrying extra words fails the case; the
    // "panelhost fly: " prefix that the command prints is not part of it.
    const char* message;
};

// Lets gtest print a case by its name instead of a dump of its bytes.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadOption : public testing::TestWithParam<BadCase> {};

// A parse that returns fails the case at FAIL; only commands::CommandError is caught, so any other
// exception also fails the test.
TEST_P(BadOption, IsRefusedWithItsName) {
    try {
        ParseFlyOptions(GetParam().args);
        FAIL() << "accepted";
    } catch (const commands::CommandError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

const BadCase kBadCases[] = {
    {"NotANumber", {"--tas", "fast"}, "--tas: \"fast\" is not a number"},
    {"TrailingJunk", {"--oat", "-50C"}, "--oat: \"-50C\" is not a number"},
    {"OutOfRange", {"--tas", "5"}, "--tas: 5 is out of range (60 to 2000)"},
    {"WindWithoutSlash", {"--wind", "270"}, "--wind: \"270\" is not DIR/KT (for example 270/60)"},
    {"WindDirection", {"--wind", "400/20"}, "--wind direction: 400 is out of range (0 to 360)"},
    {"WindAboveAirspeed", {"--tas", "100", "--wind", "90/120"},
     "--wind: a wind of 120 kt is not below the true airspeed of 100 kt"},
    {"MissingValue", {"--max-hours"}, "--max-hours: a value is missing"},
    {"ZeroHours", {"--max-hours", "0"}, "--max-hours: 0 is out of range (0.001 to 1000)"},
    {"Unknown", {"--speed", "3"}, "--speed: unknown option"},
    {"TwoPlans", {"a.PLN", "b.PLN"}, "b.PLN: only one flight plan can be flown at a time"},
    {"FlightGearEndpoint", {"--flightgear", "host:port"},
     "--flightgear: expected [HOST:]PORT (FlightGear's property server), got \"host:port\""},
    {"SpeedUpWithoutFlightGear", {"--speed-up", "4"},
     "--speed-up: sets FlightGear's rate, only with --flightgear"},
    {"FrameTimeoutWithoutFlightGear", {"--frame-timeout", "5"},
     "--frame-timeout: bounds FlightGear's silence, only with --flightgear"},
    {"FrameTimeoutTooShort", {"--flightgear", "5401", "--frame-timeout", "0.5"},
     "--frame-timeout: 0.5 is out of range (1 to 600)"},
    {"FlightGearWaitWithoutFlightGear", {"--flightgear-wait", "60"},
     "--flightgear-wait: waits for a running FlightGear, only with --flightgear [HOST:]PORT"},
    {"FlightGearWaitWithStart", {"--flightgear", "start", "--flightgear-wait", "60"},
     "--flightgear-wait: for a FlightGear started beside panelhost; --flightgear start waits "
     "for its own"},
    {"FlightGearWaitTooLong", {"--flightgear", "5401", "--flightgear-wait", "601"},
     "--flightgear-wait: 601 is out of range (1 to 600)"},
    {"SpeedUpTooFast", {"--flightgear", "5401", "--speed-up", "32"},
     "--speed-up: 32 is out of range (0.25 to 16)"},
    {"AircraftOptionWithFlightGear", {"--flightgear", "5401", "--wind", "270/20"},
     "--wind: FlightGear's aircraft has its own; leave it out with --flightgear"},
    {"RealtimeWithFlightGear", {"--realtime", "--flightgear", "5401"},
     "--realtime: FlightGear's time paces its flight; use --speed-up"},
    {"StartOptionWithoutStart", {"--flightgear", "5401", "--aircraft", "qorjet"},
     "--aircraft: says what FlightGear flies, only with --flightgear start"},
    {"StartOptionAlone", {"--headless"},
     "--headless: says what FlightGear flies, only with --flightgear start"},
    {"AirspeedWithStartedFlightGear", {"--flightgear", "start", "--wind", "270@20", "--tas", "300"},
     "--tas: FlightGear's aircraft has its own; leave it out with --flightgear"},
    {"AircraftWithPath", {"--flightgear", "start", "--aircraft", "../c172p"},
     "--aircraft: \"../c172p\" is not the name of a FlightGear aircraft"},
    {"AltitudeTooHigh", {"--flightgear", "start", "--altitude", "90000"},
     "--altitude: 90000 is out of range (500 to 60000)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BadOption, testing::ValuesIn(kBadCases), CaseName());

}  // namespace
}  // namespace fly
