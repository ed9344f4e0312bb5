// The seven element-list routines of both gauge headers hand the INS root, the face, to their
// host operation, passing the install handle and the generate phase on unchanged.
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "host/gauge_records.h"
#include "module/linkage.h"
#include "panel/ins_elements.h"
#include "state/ins_state.h"
#include "tests/support/case_name.h"
#include "tests/support/fake_host.h"

namespace {

// Pairs a gauge routine with the operation name FakeHost records when that routine reaches it.
// Install and generate get fixed arguments here because this suite checks only the root they hand
// on.
struct RoutineCase {
    const char* routine;
    const char* host_operation;         // as FakeHost records it
    void (*call)(const GaugeHeader& gauge);
};

// gtest calls this to name a case in failure output instead of dumping its bytes.
void PrintTo(const RoutineCase& c, std::ostream* out) {
    *out << c.routine;
}

const RoutineCase kRoutines[] = {
    {"Query", "query", [](const GaugeHeader& gauge) { gauge.query(); }},
    {"Install", "install", [](const GaugeHeader& gauge) { gauge.install(0x10000); }},
    {"Initialize", "initialize", [](const GaugeHeader& gauge) { gauge.initialize(); }},
    {"Update", "update", [](const GaugeHeader& gauge) { gauge.update(); }},
    {"Generate", "generate", [](const GaugeHeader& gauge) { gauge.generate(1); }},
    {"Plot", "plot", [](const GaugeHeader& gauge) { gauge.plot(); }},
    {"Kill", "kill", [](const GaugeHeader& gauge) { gauge.kill(); }},
};

// The parameter is a routine and a gauge index, 0 or 1, so Combine yields 7 × 2 = 14 cases.
class ElementListRoutineTest
    : public testing::TestWithParam<std::tuple<RoutineCase, int>> {};

TEST_P(ElementListRoutineTest, HandsTheFaceToItsHostOperation) {
    const auto& [routine, gauge_index] = GetParam();
    FakeHost host;
    routine.call(*Linkage.gauges[gauge_index]);
    // Exactly one element call is expected, holding the operation name and the root element. Both
    // gauges must hand over the face, E_FACE, even INS_UPDATE.
    ASSERT_EQ(host.element_calls().size(), 1u);
    EXPECT_STREQ(host.element_calls()[0].first, routine.host_operation);
    EXPECT_EQ(host.element_calls()[0].second, &InsElement(E_FACE));
}

INSTANTIATE_TEST_SUITE_P(
    BothGauges, ElementListRoutineTest,
    testing::Combine(testing::ValuesIn(kRoutines), testing::Values(0, 1)),
    CaseNameBy{[](const std::tuple<RoutineCase, int>& param) {
        // The name ends in the gauge, for example "Generate_InsUpdate", so the 14 cases stay
        // distinct.
        return std::string(std::get<0>(param).routine) +
               (std::get<1>(param) == 0 ? "_Ins" : "_InsUpdate");
    }});

// These are written only by RecordInstall and RecordGenerate. As file-scope statics they start
// null or zero and keep their values between tests.
ElementHeader* installed_root;
ResourceHandle installed_handle;
ElementHeader* generated_root;
std::uint32_t generated_phase;

void HOSTCALL RecordInstall(ElementHeader* root, ResourceHandle module) {
    installed_root = root;
    installed_handle = module;
}

void HOSTCALL RecordGenerate(ElementHeader* root, std::uint32_t phase) {
    generated_root = root;
    generated_phase = phase;
}

TEST(ElementListRoutines, PassTheHandleAndThePhaseOn) {
    FakeHost host;
    // These replace FakeHost's own table entries, so the two calls land in the recorders above
    // rather than in element_calls.
    host.table().ElementListInstall = RecordInstall;
    host.table().ElementListGenerate = RecordGenerate;
    // This handle and phase 3 differ from the 0x10000 and 1 used in kRoutines. That shows the
    // values pass through unchanged rather than matching by chance.
    Linkage.gauges[1]->install(0x7F3A0000);
    Linkage.gauges[1]->generate(3);
    EXPECT_EQ(installed_root, &InsElement(E_FACE));
    EXPECT_EQ(installed_handle, 0x7F3A0000u);
    EXPECT_EQ(generated_root, &InsElement(E_FACE));
    EXPECT_EQ(generated_phase, 3u);
}

// The benchmarks and the no-allocation test rely on the stand-in's update drawing the strings:
// every string element of the chain gets a buffer of its own and its callback writes it; the
// elements get their own text pointers back when the stand-in goes.
TEST(ElementListRoutines, UpdateCanRunEveryStringCallbackWithABufferOfItsOwn) {
    StringElement* const strings[] = {
        &InsString(E_RIGHT_DISPLAY), &InsString(E_LEFT_DISPLAY), &InsString(E_WPT_NUMBER_DISPLAY),
        &InsString(E_EAST_FLAG),     &InsString(E_WEST_FLAG),    &InsString(E_SOUTH_FLAG),
        &InsString(E_NORTH_FLAG)};
    // Saves each element's own text pointer so the check after the host is gone can compare
    // against it.
    char* const before[] = {strings[0]->text, strings[1]->text, strings[2]->text,
                            strings[3]->text, strings[4]->text, strings[5]->text,
                            strings[6]->text};
    {
        FakeHost host;
        // main_power is read back at 402 as evidence that the callbacks ran, so the host has to
        // supply it before update.
        host.Set(TOKEN_MAIN_POWER, 1);
        host.RunStringCallbacks(true);
        Linkage.gauges[0]->update();
        EXPECT_EQ(host.strings_without_buffer(), 0);
        EXPECT_EQ(ins_state.main_power, 1) << "the string callbacks did not run";
        for (int k = 0; k < 7; ++k) {
            ASSERT_NE(strings[k]->text, nullptr) << strings[k]->header.name;
            EXPECT_GT(std::strlen(strings[k]->text), 0u) << strings[k]->header.name;
            // Compares each buffer with every earlier one (21 pairs for 7 elements), so no two
            // elements share a buffer.
            for (int other = 0; other < k; ++other) {
                EXPECT_NE(strings[k]->text, strings[other]->text) << strings[k]->header.name;
            }
        }
    }
    // Runs after the inner block has destroyed the FakeHost, whose teardown must hand each element
    // its own pointer back.
    for (int k = 0; k < 7; ++k) EXPECT_EQ(strings[k]->text, before[k]) << strings[k]->header.name;
}

}  // namespace
