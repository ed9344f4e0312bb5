// Records a session at the panel as a scenario that `panelhost run` replays: the unit's files as
// they stood at the start, the host variables set, the cycles, the clicks and held-button repeats
// in order, and at the end expectations for what the face and the files then show.
//
// The window makes each call just before it does the same thing to the host, so that a session
// that ends in a fault or a crash still holds the step that caused it. Every line reaches the
// file as it is recorded (consecutive cycles rewrite one `tick N` line in place); the
// expectations are appended by Finish.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "fssound/fssound_control.h"
#include "host/elements.h"
#include "panelhost/modulehost/sound_choice.h"

class PanelHost;

// The recording cannot be written, or the session it saw is not the host's.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RecordOptions {
    // Comment lines under the recording's heading: how and where the session was flown.
    std::vector<std::string> description;
    // The stand-in sound library's behaviour for the whole session, written as its heading's
    // `sound` line.
    std::int32_t sound_mode = FSSOUND_OK;
};

class SessionRecorder {
public:
    // Creates or empties the file at `path` and writes the heading, then the unit's files as
    // they stand in the current directory (the working directory the module runs in). Make it
    // before the module is loaded, or at least before the host's first cycle or click. Throws
    // RecordError, naming the path, when the file cannot be written.
    explicit SessionRecorder(const std::filesystem::path& path, const RecordOptions& options = {});
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // Before host.variables().Set(token, value). The module reads variables only inside the
    // host's calls, so the sets since the last call are written with the next one (or the next
    // file, or Finish), and only those that leave a value other than the one last written.
    void SetVariable(std::uint32_t token, double value);
    // Before host.Cycle().
    void Cycle();
    // Before host.Click(point) of a left click on the face (or a key press the window turns into
    // a click at a control's centre): `click CONTROL` inside a control's area, else `click X Y`.
    void Click(PixelPoint point);
    // Before host.Repeat(point), while the clicked button stays down: `repeat CONTROL` on an area
    // that is called again while held; nothing elsewhere, since the host makes no call there.
    void Repeat(PixelPoint point);
    // Before the window writes a file into the working directory.
    void FileWritten(std::string_view name, std::string_view bytes);
    // Before the window puts a dropped flight plan into the working directory as PLAN.PLN and
    // clicks PLAN: records both (the window does not record that click again).
    void PlanDropped(std::string_view bytes);

    // After the session's last step: checks that the host ran the recorded session (its tick and
    // the variables recorded), then appends the expectations (displays, lamps and switch images,
    // heading bug, click sounds, the unit's files) and closes the file. The clicks are expected
    // only when the sound library chosen (panelhost/modulehost/sound_choice.h) counts them.
    // Throws RecordError when the host's state is not the recorded session's, or the file
    // cannot be written.
    void Finish(const PanelHost& host);

    const std::filesystem::path& path() const { return path_; }

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void WritePendingSets();
    void WriteLine(std::string_view text);   // ends any run of cycles
    void Put(std::string_view text);
    [[noreturn]] void Fail(const std::string& what) const;
    void CheckOpen(const char* call) const;
    void RecordUnitFilesAtStart();
    void ExpectUnitFiles();
    void CheckHostRanThisSession(const PanelHost& host) const;

    std::filesystem::path path_;
    std::unique_ptr<std::FILE, FileCloser> file_;
    std::map<std::uint32_t, std::uint64_t> variable_bits_;   // as last written; unset reads 0
    std::vector<std::pair<std::uint32_t, std::uint64_t>> pending_sets_;   // in the order set
    std::int64_t cycles_ = 0;
    std::int64_t pending_ticks_ = 0;   // cycles of the `tick` line that ends the file
    long tick_line_at_ = 0;
    SoundControls sound_;              // of the library chosen when the recording began
    std::int32_t clicks_at_start_ = 0;
};
