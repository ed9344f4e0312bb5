// The bridge with an aircraft on FlightGear's generic autopilot, against the tests' FlightGear: how
// the autopilot is told from the KAP140 and from none, what engaging it sets, and the unit's two
// autopilot inputs taken from the generic autopilot's flags.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "panelhost/flightgear/autopilot.h"
#include "panelhost/flightgear/bridge.h"
#include "tests/flightgear/fake_flightgear.h"
#include "tests/support/case_name.h"

namespace {

using flightgear::Autopilot;
using flightgear::Bridge;
using flightgear::BridgeError;
using flightgear::BridgeFailure;

// The tests' FlightGear turned into a jet on the generic autopilot: no KAP140 at all, the three
// locks off, a heading, altitude and airspeed to hold.
void MakeGenericJet(FakeFlightGear& fg) {
    for (const char* kap140 : {"/autopilot/KAP140/locks/roll-axis", "/autopilot/KAP140/locks/hdg-hold",
                               "/autopilot/KAP140/locks/roll-mode",
                               "/autopilot/KAP140/locks/pitch-mode"}) {
        fg.RemoveProperty(kap140);
    }
    for (std::string_view lock : flightgear::kGenericLocks) fg.SetProperty(std::string(lock), "");
    fg.SetProperty("/sim/aircraft", "qorjet");
    fg.SetProperty("/orientation/heading-magnetic-deg", "97.6");
    fg.SetProperty("/position/altitude-ft", "34962.4");
    fg.SetProperty("/velocities/airspeed-kt", "268.7");
}

struct RecognitionCase {
    const char* name;
    std::function<void(FakeFlightGear&)> arrange;
    std::optional<Autopilot> found;  // nothing: refused
    const char* said;                // in the refusal
};

const RecognitionCase kRecognitions[] = {
    {"kap140", [](FakeFlightGear&) {}, Autopilot::kKap140, ""},
    {"generic", MakeGenericJet, Autopilot::kGeneric, ""},
    // An aircraft with both steers through the KAP140, as FlightGear's 172 is built.
    {"kap140_beside_generic_locks",
     [](FakeFlightGear& fg) {
         for (std::string_view lock : flightgear::kGenericLocks) fg.SetProperty(std::string(lock), "");
     },
     Autopilot::kKap140, ""},
    {"neither",
     [](FakeFlightGear& fg) {
         MakeGenericJet(fg);
         fg.RemoveProperty("/autopilot/locks/altitude");
         fg.SetProperty("/sim/aircraft", "glider");
     },
     std::nullopt,
     "FlightGear's aircraft glider has no autopilot the INS can steer: neither a KAP140 "
     "(/autopilot/KAP140/locks/roll-mode) nor FlightGear's generic autopilot "
     "(/autopilot/locks/heading, /autopilot/locks/altitude, /autopilot/locks/speed)"},
    {"script_refused",
     [](FakeFlightGear& fg) {
         MakeGenericJet(fg);
         fg.SetHttpStatus("501 Not Implemented");
     },
     std::nullopt, "did not run the Nasal script: HTTP/1.1 501 Not Implemented"},
};

class AutopilotRecognition : public testing::TestWithParam<RecognitionCase> {};

TEST_P(AutopilotRecognition, FromTheAircraftsProperties) {
    FakeFlightGear fg;
    GetParam().arrange(fg);
    if (GetParam().found) {
        const Bridge bridge = Bridge::Connect(fg.endpoint(), kQuickBridgeTimes);
        EXPECT_EQ(bridge.autopilot(), *GetParam().found);
        return;
    }
    try {
        Bridge::Connect(fg.endpoint(), kQuickBridgeTimes);
        ADD_FAILURE() << "connected";
    } catch (const BridgeError& e) {
        EXPECT_EQ(e.failure(), BridgeFailure::kRefused);
        EXPECT_NE(std::string(e.what()).find(GetParam().said), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << "one line";
    }
}

INSTANTIATE_TEST_SUITE_P(Aircraft, AutopilotRecognition, testing::ValuesIn(kRecognitions),
                         CaseName());

TEST(GenericAutopilot, TheKap140sControlsAreNeitherNeededNorTouched) {
    FakeFlightGear fg;
    MakeGenericJet(fg);
    fg.RemoveProperty("/controls/engines/current-engine/throttle");
    Bridge bridge = Bridge::Connect(fg.endpoint(), kQuickBridgeTimes);
    bridge.SetUpCruise();
    EXPECT_EQ(fg.Property("/controls/flight/flaps"), "1");
    EXPECT_EQ(fg.Property("/controls/engines/current-engine/throttle"), "(none)");
}

// What the generic autopilot is set to hold: the present heading, and FlightGear's start
// altitude and airspeed where it has them, else the present ones.
struct HoldCase {
    const char* name;
    const char* start_altitude_ft;  // /sim/presets/altitude-ft; nullptr: none
    const char* start_airspeed_kt;  // /sim/presets/airspeed-kt; nullptr: none
    const char* altitude_held;
    const char* speed_held;
};

constexpr HoldCase kHolds[] = {
    {"the_start", "35000", "264", "35000", "264"},
    {"the_present_without_a_start", nullptr, nullptr, "35000", "269"},
    {"the_present_for_flightgears_defaults", "-9999", "0", "35000", "269"},
};

class GenericEngagement : public testing::TestWithParam<HoldCase> {};

TEST_P(GenericEngagement, HoldsTheHeadingAltitudeAndSpeed) {
    FakeFlightGear fg;
    MakeGenericJet(fg);
    fg.SetProperty("/position/altitude-ft", "34962.4");
    if (GetParam().start_altitude_ft) {
        fg.SetProperty("/sim/presets/altitude-ft", GetParam().start_altitude_ft);
    }
    if (GetParam().start_airspeed_kt) {
        fg.SetProperty("/sim/presets/airspeed-kt", GetParam().start_airspeed_kt);
    }
    Bridge bridge = Bridge::Connect(fg.endpoint(), kQuickBridgeTimes);
    bridge.EngageAutopilot();
    EXPECT_EQ(fg.Property("/autopilot/locks/heading"), "dg-heading-hold");
    EXPECT_EQ(fg.Property("/autopilot/locks/altitude"), "altitude-hold");
    EXPECT_EQ(fg.Property("/autopilot/locks/speed"), "speed-with-throttle");
    EXPECT_EQ(fg.Property("/autopilot/settings/heading-bug-deg"), "98");
    EXPECT_EQ(fg.Property("/autopilot/settings/target-altitude-ft"), GetParam().altitude_held);
    EXPECT_EQ(fg.Property("/autopilot/settings/target-speed-kt"), GetParam().speed_held);
    // No KAP140 buttons pressed: only the script that found the autopilot was run.
    EXPECT_EQ(fg.Scripts(), std::vector<std::string>{flightgear::GenericAutopilotScript()});

    // Engaged already: what the autopilot holds is left as it is.
    fg.SetProperty("/autopilot/settings/target-altitude-ft", "37000");
    bridge.EngageAutopilot();
    EXPECT_EQ(fg.Property("/autopilot/settings/target-altitude-ft"), "37000");
}

INSTANTIATE_TEST_SUITE_P(States, GenericEngagement, testing::ValuesIn(kHolds), CaseName());

TEST(GenericAutopilot, AStateThatIsNotANumberIsNotHeld) {
    FakeFlightGear fg;
    MakeGenericJet(fg);
    fg.SetProperty("/velocities/airspeed-kt", "nan");
    Bridge bridge = Bridge::Connect(fg.endpoint(), kQuickBridgeTimes);
    try {
        bridge.EngageAutopilot();
        ADD_FAILURE() << "engaged";
    } catch (const BridgeError& e) {
        EXPECT_EQ(e.failure(), BridgeFailure::kRefused);
        EXPECT_NE(std::string(e.what()).find("airspeed nan"), std::string::npos) << e.what();
    }
    EXPECT_EQ(fg.Property("/autopilot/locks/heading"), "");
}

// The unit's two inputs from the generic autopilot's flags; the KAP140's in the same frame count
// for nothing.
struct FlagsCase {
    const char* name;
    double engaged, heading_hold;  // the generic autopilot's flags in the frame
    double kap140;                 // both KAP140 flags in the frame
};

constexpr FlagsCase kFlags[] = {
    {"heading_bug_hold", 1, 1, 0},
    {"another_roll_mode", 1, 0, 1},
    {"off", 0, 0, 1},
};

class GenericFlags : public testing::TestWithParam<FlagsCase> {};

TEST_P(GenericFlags, AreTheUnitsAutopilotInputs) {
    FakeFlightGear fg;
    MakeGenericJet(fg);
    Bridge bridge = Bridge::Connect(fg.endpoint(), kQuickBridgeTimes);
    flightgear::Sample frame;
    frame.sim_time_s = 12;
    frame.generic_engaged = GetParam().engaged;
    frame.generic_heading_hold = GetParam().heading_hold;
    frame.ap_engaged = GetParam().kap140;
    frame.ap_heading_mode = GetParam().kap140;
    FakeFlightGear::SendFrame(bridge.stream_port(), FrameLine(frame));
    const flightgear::Sample got = bridge.NextSample();
    EXPECT_EQ(got.ap_engaged, GetParam().engaged);
    EXPECT_EQ(got.ap_heading_mode, GetParam().heading_hold);
}

INSTANTIATE_TEST_SUITE_P(Modes, GenericFlags, testing::ValuesIn(kFlags), CaseName());

}  // namespace
