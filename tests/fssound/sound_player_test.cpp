// What the real sound libraries do behind RegisterRes, Play and Unregister, with an output
// that only records: the module's click found by its resource handle and handed to the output
// whole, the calls the module may make with bad values, a device that is missing, and when the
// device is let go.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fssound/sound_player.h"
#include "host/unit_files.h"
#include "platform/module_resources.h"
#include "tests/fssound/click_samples.h"
#include "tests/support/case_name.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Records each Start, with its format and its own copy of the samples, instead of playing them;
// device_present decides whether Start succeeds.
class RecordingOutput final : public SoundOutput {
public:
    bool Start(const WaveFormat& format, std::span<const std::uint8_t> samples) override {
        ++starts;
        last_format = format;
        last_samples.assign(samples.begin(), samples.end());
        // A failed Start leaves the output closed, which lets LeavesAClosedDeviceAloneOnRelease
        // see whether Stop is called on a device that never opened.
        open = device_present;
        return device_present;
    }
    void Stop() override {
        ++stops;
        open = false;
    }

    bool device_present = true;
    bool open = false;
    int starts = 0;
    int stops = 0;
    WaveFormat last_format;
    Bytes last_samples;
};

// Loads the gauge module for each test so that Register can find the click among its resources by
// the module's resource handle.
class SoundPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        module_ = dlopen(GAUGE_MODULE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(module_, nullptr) << dlerror();
        resources_ = ResourceHandleOf(module_);
        ASSERT_NE(resources_, 0u);
    }
    void TearDown() override {
        // Guarded because KeepsItsCopyOfTheSoundOnceTheModuleIsUnloaded closes the module itself
        // and clears module_.
        if (module_ != nullptr) dlclose(module_);
    }

    // EXPECT rather than ASSERT, so a refused registration is reported and the test goes on with
    // the handle it got.
    std::int32_t RegisterClick() {
        std::int32_t handle = 0;
        EXPECT_EQ(player_.Register(&handle, CLICK_SOUND_RESOURCE, resources_), 1);
        EXPECT_GT(handle, 0);
        return handle;
    }

    void* module_ = nullptr;
    ResourceHandle resources_ = 0;
    RecordingOutput output_;
    // output_ is declared before player_, so it exists when player_ is built from it and is
    // destroyed after it.
    SoundPlayer player_{output_};
};

TEST_F(SoundPlayerTest, PlaysTheModulesClickWholeInItsOwnFormat) {
    const std::int32_t handle = RegisterClick();
    EXPECT_EQ(player_.Play(handle, 0), 1);
    EXPECT_EQ(output_.starts, 1);
    // Size and bytes match click.wav as ReadWave gives them, so the player hands the samples on
    // without conversion or trimming.
    EXPECT_EQ(output_.last_format, (WaveFormat{1, 22050, 16}));
    EXPECT_EQ(output_.last_samples.size(), 1561u * 2);
    EXPECT_EQ(output_.last_samples, ClickSamples());
}

// Two registrations of the same resource get different handles, and both are counted.
TEST_F(SoundPlayerTest, GivesEachRegistrationAHandleOfItsOwn) {
    const std::int32_t first = RegisterClick();
    const std::int32_t second = RegisterClick();
    EXPECT_NE(first, second);
    EXPECT_EQ(player_.registered(), 2u);
}

// Play still gives the click's samples after the module is unloaded, so Register keeps a copy of
// them and does not point into the module.
TEST_F(SoundPlayerTest, KeepsItsCopyOfTheSoundOnceTheModuleIsUnloaded) {
    const std::int32_t handle = RegisterClick();
    dlclose(module_);
    module_ = nullptr;
    EXPECT_EQ(player_.Play(handle, 0), 1);
    EXPECT_EQ(output_.last_samples, ClickSamples());
}

struct BadRegistration {
    const char* name;
    bool null_handle;
    std::int32_t resource_id;
    bool module_given;
};

class RefusedRegistration : public SoundPlayerTest,
                            public testing::WithParamInterface<BadRegistration> {};

// Refused with 0 and the handle left as it was.
TEST_P(RefusedRegistration, ReturnsZero) {
    const BadRegistration& c = GetParam();
    std::int32_t handle = 77;
    EXPECT_EQ(player_.Register(c.null_handle ? nullptr : &handle, c.resource_id,
                               c.module_given ? resources_ : 0),
              0);
    // A refused registration leaves the caller's handle at 77 and adds nothing to the count.
    EXPECT_EQ(handle, 77);
    EXPECT_EQ(player_.registered(), 0u);
}

// Covers a null handle pointer, ids of zero, negative, unknown, and one the case calls a bitmap,
// and a zero module handle.
INSTANTIATE_TEST_SUITE_P(
    Calls, RefusedRegistration,
    testing::Values(BadRegistration{"null_handle", true, CLICK_SOUND_RESOURCE, true},
                    BadRegistration{"resource_zero", false, 0, true},
                    BadRegistration{"resource_negative", false, -CLICK_SOUND_RESOURCE, true},
                    BadRegistration{"no_such_resource", false, CLICK_SOUND_RESOURCE + 1, true},
                    BadRegistration{"a_bitmap_not_a_sound", false, 4096, true},
                    BadRegistration{"module_zero", false, CLICK_SOUND_RESOURCE, false}),
    CaseName());

// Handle 0 and a handle never given out both return 0 without starting the output.
TEST_F(SoundPlayerTest, PlaysNothingForAHandleNotRegistered) {
    EXPECT_EQ(player_.Play(0, 0), 0);
    EXPECT_EQ(player_.Play(12345, 0), 0);
    EXPECT_EQ(output_.starts, 0);
}

// A failed Play keeps the registration, and the next Play calls Start again, hence two starts.
TEST_F(SoundPlayerTest, ReportsAMissingDeviceAsAFailedPlayAndTriesAgainNextTime) {
    const std::int32_t handle = RegisterClick();
    output_.device_present = false;
    EXPECT_EQ(player_.Play(handle, 0), 0);
    output_.device_present = true;
    EXPECT_EQ(player_.Play(handle, 0), 1);
    EXPECT_EQ(output_.starts, 2);
}

// Unregister zeroes the handle even when it was never registered, and a null pointer is accepted.
TEST_F(SoundPlayerTest, UnregisterSetsTheHandleToZeroAndForgetsTheSound) {
    std::int32_t handle = RegisterClick();
    const std::int32_t released = handle;
    player_.Unregister(&handle);
    EXPECT_EQ(handle, 0);
    EXPECT_EQ(player_.Play(released, 0), 0);
    EXPECT_EQ(player_.registered(), 0u);
    std::int32_t unknown = 4444;
    player_.Unregister(&unknown);
    EXPECT_EQ(unknown, 0);
    player_.Unregister(nullptr);
}

// Only releasing the sound last played stops the output; releasing another registered sound leaves
// it open.
TEST_F(SoundPlayerTest, LetsTheDeviceGoWhenTheSoundPlayingIsReleased) {
    std::int32_t silent = RegisterClick();
    std::int32_t playing = RegisterClick();
    ASSERT_EQ(player_.Play(playing, 0), 1);
    player_.Unregister(&silent);       // another sound: the device stays
    EXPECT_EQ(output_.stops, 0);
    player_.Unregister(&playing);
    EXPECT_EQ(output_.stops, 1);
    EXPECT_FALSE(output_.open);
}

// The second Play makes the second sound the one playing, so releasing the first does not stop the
// output.
TEST_F(SoundPlayerTest, KeepsTheDeviceWhenASoundPlayedBeforeIsReleased) {
    std::int32_t first = RegisterClick();
    std::int32_t second = RegisterClick();
    ASSERT_EQ(player_.Play(first, 0), 1);
    ASSERT_EQ(player_.Play(second, 0), 1);    // cuts the first short
    player_.Unregister(&first);
    EXPECT_EQ(output_.stops, 0);
    player_.Unregister(&second);
    EXPECT_EQ(output_.stops, 1);
}

// A sound never played, and one whose Start failed and so left the output closed, are released
// without any Stop.
TEST_F(SoundPlayerTest, LeavesAClosedDeviceAloneOnRelease) {
    std::int32_t never_played = RegisterClick();
    player_.Unregister(&never_played);
    std::int32_t failed = RegisterClick();
    output_.device_present = false;
    ASSERT_EQ(player_.Play(failed, 0), 0);     // the output closed its device itself
    player_.Unregister(&failed);
    EXPECT_EQ(output_.stops, 0);
}

}  // namespace
