// The window's part in a recorded session, for the tests: each step goes to the recorder first,
// then to a panel host running the built module, in a working directory of its own.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "host/unit_files.h"
#include "panelhost/modulehost/mouse_areas.h"
#include "panelhost/modulehost/panel_host.h"
#include "panelhost/modulehost/sound_choice.h"
#include "panelhost/scenario/session_recorder.h"

// The sessions click through the counting stand-in sound library, chosen before any test makes
// a recorder or a host (the first choice holds for the process), so that the recordings expect
// their clicks and the replays count them.
class StandInSound : public testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(ChooseSoundLibrary({FSSOUND_STAND_IN}).controls.counting()) << FSSOUND_STAND_IN;
    }
};
inline testing::Environment* const kStandInSound =
    testing::AddGlobalTestEnvironment(new StandInSound);

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteText(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class RecordedSession {
public:
    explicit RecordedSession(const std::filesystem::path& recording)
        : recorder_(recording), host_(QOR_INS_PATH) {}

    void Set(std::uint32_t token, double value) {
        recorder_.SetVariable(token, value);
        host_.variables().Set(token, value);
    }
    void Cycles(int count) {
        for (int i = 0; i < count; ++i) {
            recorder_.Cycle();
            host_.Cycle();
        }
    }
    void Click(PixelPoint point) {
        recorder_.Click(point);
        host_.Click(point);
    }
    void Click(std::string_view control) { Click(*ControlCentre(control)); }
    // A key and the cycles that release its latch.
    void Type(std::string_view control) {
        Click(control);
        Cycles(5);
    }
    void Repeat(std::string_view control) {
        const PixelPoint point = *ControlCentre(control);
        recorder_.Repeat(point);
        host_.Repeat(point);
    }
    void DropPlan(std::string_view bytes) {
        recorder_.PlanDropped(bytes);
        WriteText(PLAN_FILE_NAME, bytes);
        host_.Click(*ControlCentre("PLAN"));
    }
    void Finish() { recorder_.Finish(host_); }

    PanelHost& host() { return host_; }
    SessionRecorder& recorder() { return recorder_; }

private:
    SessionRecorder recorder_;   // made first: it reads the files before the module does
    PanelHost host_;
};
