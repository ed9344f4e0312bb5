// The Linux sound library (fssound/sdl) as the module meets it: loaded by the system's loader,
// its entry points found by the names host/sound_interface.h gives, the module's click
// registered by the module's load address and played through SDL's audio. SDL's driver that
// writes to a file ("disk") records the click's samples whole; without a driver, or with a
// device that cannot be opened, Play returns 0 at once and nothing hangs.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "fssound/fssound_control.h"
#include "fssound/wave_file.h"
#include "host/sound_interface.h"
#include "host/unit_files.h"
#include "platform/module_resources.h"
#include "tests/fssound/click_samples.h"
#include "tests/support/case_name.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

// No call may take longer, whatever the machine (sanitizers included).
constexpr auto kPromptly = 5s;

// How often `part` occurs in `whole`, occurrences not overlapping.
int Occurrences(const Bytes& whole, const Bytes& part) {
    int count = 0;
    for (auto at = whole.begin();
         (at = std::search(at, whole.end(), part.begin(), part.end())) != whole.end();
         at += static_cast<std::ptrdiff_t>(part.size())) {
        ++count;
    }
    return count;
}

class SdlSoundLibrary : public testing::Test {
protected:
    static void SetUpTestSuite() {
        library_ = dlopen(FSSOUND_SDL, RTLD_NOW | RTLD_LOCAL);
        module_ = dlopen(GAUGE_MODULE, RTLD_NOW | RTLD_LOCAL);
    }

    void SetUp() override {
        ASSERT_NE(library_, nullptr) << FSSOUND_SDL;
        ASSERT_NE(module_, nullptr) << GAUGE_MODULE;
        register_res_ =
            reinterpret_cast<SoundRegisterResFunction>(dlsym(library_, SOUND_REGISTER_RES));
        play_ = reinterpret_cast<SoundPlayFunction>(dlsym(library_, SOUND_PLAY));
        unregister_ =
            reinterpret_cast<SoundUnregisterFunction>(dlsym(library_, SOUND_UNREGISTER));
        ASSERT_TRUE(register_res_ && play_ && unregister_);
        dir_ = fs::temp_directory_path() /
               ("fssound-sdl-" + std::to_string(getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        unregister_(&handle_);
        fs::remove_all(dir_);
    }

    // SDL's audio settings for the library's next opening of its device.
    static void UseDriver(const std::string& driver, const fs::path& disk_file = {}) {
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        setenv("SDL_DISKAUDIOFILE", disk_file.c_str(), 1);
    }

    void RegisterClick() {
        const auto resources = static_cast<std::intptr_t>(ResourceHandleOf(module_));
        ASSERT_EQ(register_res_(&handle_, CLICK_SOUND_RESOURCE, resources), 1);
        ASSERT_NE(handle_, 0);
    }

    // Play, timed.
    std::int32_t TimedPlay() {
        const auto start = Clock::now();
        const std::int32_t played = play_(handle_, 0);
        EXPECT_LT(Clock::now() - start, kPromptly);
        return played;
    }

    void TimedUnregister() {
        const auto start = Clock::now();
        unregister_(&handle_);
        EXPECT_LT(Clock::now() - start, kPromptly);
        EXPECT_EQ(handle_, 0);
    }

    static inline void* library_ = nullptr;
    static inline void* module_ = nullptr;
    SoundRegisterResFunction register_res_ = nullptr;
    SoundPlayFunction play_ = nullptr;
    SoundUnregisterFunction unregister_ = nullptr;
    std::int32_t handle_ = 0;
    fs::path dir_;
};

TEST_F(SdlSoundLibrary, ExportsTheModulesEntryPointsAndNoStandInControls) {
    EXPECT_EQ(dlsym(library_, FSSOUND_CLICK_COUNT), nullptr);
    EXPECT_EQ(dlsym(library_, FSSOUND_SET_MODE), nullptr);
    EXPECT_EQ(dlsym(library_, FSSOUND_RESET), nullptr);
}

TEST_F(SdlSoundLibrary, PlaysTheClicksSamplesWholeThroughSdlsAudio) {
    const fs::path recorded = dir_ / "audio.raw";
    UseDriver("disk", recorded);
    RegisterClick();
    ASSERT_EQ(TimedPlay(), 1);
    // The disk driver writes in real time: the 71 ms click is in the file well within a second.
    const Bytes click = ClickSamples();
    ASSERT_EQ(click.size(), 1561u * 2);
    for (int i = 0; i < 100 && Occurrences(FileBytes(recorded), click) == 0; ++i) {
        std::this_thread::sleep_for(20ms);
    }
    TimedUnregister();   // the device closes: the file is whole
    EXPECT_EQ(Occurrences(FileBytes(recorded), click), 1);
}

TEST_F(SdlSoundLibrary, OpensTheDeviceAgainAfterLettingItGo) {
    UseDriver("dummy");
    RegisterClick();
    ASSERT_EQ(TimedPlay(), 1);
    TimedUnregister();
    RegisterClick();
    EXPECT_EQ(TimedPlay(), 1);
}

struct MissingDeviceCase {
    const char* name;
    const char* driver;
    const char* disk_file;   // under the test's folder
};

class MissingDevice : public SdlSoundLibrary,
                      public testing::WithParamInterface<MissingDeviceCase> {};

// The module then registers the click once more and tries once more, which fails the same.
TEST_P(MissingDevice, MakesPlayReturnZeroAtOnce) {
    UseDriver(GetParam().driver, dir_ / GetParam().disk_file);
    RegisterClick();
    EXPECT_EQ(TimedPlay(), 0);
    EXPECT_EQ(TimedPlay(), 0);
    TimedUnregister();
}

INSTANTIATE_TEST_SUITE_P(
    Drivers, MissingDevice,
    testing::Values(MissingDeviceCase{"no_such_driver", "no_such_driver", "audio.raw"},
                    MissingDeviceCase{"device_that_cannot_be_opened", "disk",
                                      "no_such_folder/audio.raw"}),
    CaseName());

}  // namespace
