// A session at the panel written as a scenario, step by step as it happens.
#include "panelhost/scenario/session_recorder.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "host/panel_interface.h"
#include "host/unit_files.h"
#include "panel/face_table.h"
#include "panelhost/modulehost/mouse_areas.h"
#include "panelhost/modulehost/panel_host.h"
#include "panelhost/scenario/scenario.h"
#include "panelhost/scenario/scenario_parser.h"
#include "panelhost/scenario/scenario_writer.h"

namespace fs = std::filesystem;

namespace {

// The files the unit reads or writes in its working directory. It finds the waypoint file and
// the plan under any letter case, so every spelling present is the unit's.
struct UnitFile {
    const char* name;
    bool written_by_unit;   // else only read: its expectation would repeat its `write`
};
constexpr UnitFile kUnitFiles[] = {
    {WAYPOINT_FILE_NAME, true},
    {PLAN_FILE_NAME, false},
    {IMPORT_TEMP_FILE_NAME, true},
    {WAYPOINT_REPLACEMENT_FILE_NAME, true},
};

// Only the ASCII letters A to Z are folded; any other byte, including each byte of a multi-byte
// character, must match exactly.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The sizes are compared first so that std::equal never reads past the end of `b`; "waypoints.dat"
// and "WAYPOINTS.DAT" match, while "waypoint.dat" and "waypoints.dat" do not.
bool SameNameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

// The entries of the current directory named `name` in any letter case, in byte order.
std::vector<fs::path> SpellingsOf(std::string_view name) {
    std::vector<fs::path> found;
    // Without an error_code, the iterator throws std::filesystem::error when the current directory
    // cannot be listed.
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
        if (SameNameNoCase(entry.path().filename().string(), name)) {
            found.push_back(entry.path().filename());
        }
    }
    // Sorting by path gives byte order, so the recording lists spellings the same way whatever
    // order the directory yields them in.
    std::sort(found.begin(), found.end());
    return found;
}

// An empty file puts no characters into `contents`, which fails that stream rather than `in`, so
// the file still reads back as an empty string; only a failure to open or read `in` throws.
std::string ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    if (!in) throw RecordError(path.string() + ": cannot read it for the recording");
    return contents.str();
}

// Only the owner's write bit counts. std::filesystem::status follows a symbolic link to its
// target.
bool IsReadOnly(const fs::path& path) {
    return (fs::status(path).permissions() & fs::perms::owner_write) == fs::perms::none;
}

// `head` followed by the names, in as many lines as keep each within kLineWidth.
std::string NamesInLines(std::string_view head, const std::vector<std::string_view>& names) {
    // A line breaks before the name that would take it past the width. A single name longer than
    // the width still gets a line of its own. An empty list gives an empty string, so no line with
    // only the head is written.
    constexpr std::size_t kLineWidth = 100;
    std::string lines;
    std::string line;
    for (std::string_view name : names) {
        if (!line.empty() && line.size() + 1 + name.size() > kLineWidth) {
            lines += line + "\n";
            line.clear();
        }
        if (line.empty()) line = head;
        line += ' ';
        line += name;
    }
    return line.empty() ? lines : lines + line + "\n";
}

// Any other mode gives nullptr, and no `sound` line is written.
const char* SoundModeWord(std::int32_t mode) {
    switch (mode) {
        case FSSOUND_NO_REGISTER: return "noregister";
        case FSSOUND_NO_PLAY: return "noplay";
        default: return nullptr;
    }
}

}  // namespace

// The click count is taken before anything else, so `expect clicks` counts only this session's
// clicks. Mode "wb" empties any earlier recording at this path. The heading comes first, then the
// files as found, then the session's steps.
SessionRecorder::SessionRecorder(const fs::path& path, const RecordOptions& options)
    : path_(path), sound_(ChosenSoundLibrary().controls) {
    if (sound_.counting()) clicks_at_start_ = sound_.click_count();
    file_.reset(std::fopen(path.string().c_str(), "wb"));
    if (!file_) Fail("cannot write the recording");
    std::string heading =
        "# A session at the panel, recorded by panelhost: `panelhost run` replays it and checks\n"
        "# the expectations at its end.\n";
    // Line ends become spaces so that each description line stays a single comment. Otherwise the
    // rest of it would be read as a scenario step.
    for (std::string line : options.description) {
        std::replace_if(
            line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
        heading += "# " + line + "\n";
    }
    if (const char* word = SoundModeWord(options.sound_mode)) {
        heading += "sound " + std::string(word) + "\n";
    }
    WriteLine(heading);
    RecordUnitFilesAtStart();
    WriteLine("\n# The session: host variables (by name where that gives the host's bits, else by\n"
              "# token in the host's units), cycles, clicks.\n");
}

// Finish releases `file_`, so the note is added only to a recording that was left unfinished.
// Errors here are not reported.
SessionRecorder::~SessionRecorder() {
    if (!file_) return;
    const std::string_view note = "# The session ended here without its expectations.\n";
    std::fseek(file_.get(), 0, SEEK_END);
    std::fwrite(note.data(), 1, note.size(), file_.get());
}

// A file with no spelling present becomes a `remove` line, so the replay starts without it. Each
// plain file found is written with its exact bytes. An entry that is not a plain file is only
// noted.
void SessionRecorder::RecordUnitFilesAtStart() {
    std::string text = "\n# The unit's files as the session found them.\n";
    for (const UnitFile& unit_file : kUnitFiles) {
        const std::vector<fs::path> spellings = SpellingsOf(unit_file.name);
        if (spellings.empty()) text += "remove " + std::string(unit_file.name) + "\n";
        for (const fs::path& name : spellings) {
            if (!fs::is_regular_file(name)) {
                text += "# " + name.string() + " is not a plain file here; the replay lacks it.\n";
                continue;
            }
            if (IsReadOnly(name)) {
                text += "# " + name.string() +
                        " was read-only; the replay's copy can be written.\n";
            }
            text += FileBlock("write " + name.string(), ReadWholeFile(name));
        }
    }
    WriteLine(text);
}

// Sets of a token before the next step collapse into its last value, while its first position in
// the order is kept. Bits are stored rather than doubles, so -0 and each NaN stay distinct.
void SessionRecorder::SetVariable(std::uint32_t token, double value) {
    CheckOpen("SetVariable");
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (auto& [pending_token, pending_bits] : pending_sets_) {
        if (pending_token == token) {
            pending_bits = bits;
            return;
        }
    }
    pending_sets_.emplace_back(token, bits);
}

void SessionRecorder::WritePendingSets() {
    std::string lines;
    for (const auto& [token, bits] : pending_sets_) {
        const auto known = variable_bits_.find(token);
        // A token not yet recorded counts as holding +0.0's bits. So setting it to 0 writes
        // nothing, but setting it to -0 writes a line.
        if (known != variable_bits_.end() ? known->second == bits : bits == 0) continue;
        variable_bits_[token] = bits;
        lines += VariableLine(token, std::bit_cast<double>(bits)) + "\n";
    }
    pending_sets_.clear();
    if (!lines.empty()) WriteLine(lines);
}

// Consecutive cycles with nothing between them share one line. The first cycle notes where its
// "tick 1" line starts, and each later one seeks back and writes "tick 2", "tick 3" and so on over
// it.
void SessionRecorder::Cycle() {
    CheckOpen("Cycle");
    WritePendingSets();
    ++cycles_;
    // The tick is tracked from +0.0 up by one per cycle, so that CheckHostRanThisSession can
    // compare it with the host's counter.
    std::uint64_t& tick = variable_bits_[TOKEN_TICK];
    tick = std::bit_cast<std::uint64_t>(std::bit_cast<double>(tick) + 1.0);
    if (pending_ticks_ == 0) {
        tick_line_at_ = std::ftell(file_.get());
        if (tick_line_at_ < 0) Fail("cannot write the recording");
    } else if (std::fseek(file_.get(), tick_line_at_, SEEK_SET) != 0) {
        Fail("cannot write the recording");
    }
    // The count only grows, so the new line covers the old one entirely.
    ++pending_ticks_;
    Put("tick " + std::to_string(pending_ticks_) + "\n");
}

// A point inside a named control is recorded by that name; any other point is recorded by its
// pixel coordinates.
void SessionRecorder::Click(PixelPoint point) {
    CheckOpen("Click");
    WritePendingSets();
    if (const auto control = ControlAt(point)) {
        WriteLine("click " + std::string(*control) + "\n");
    } else {
        WriteLine("click " + std::to_string(point.x) + " " + std::to_string(point.y) + "\n");
    }
}

// Nothing but the pending sets is written when the point is not on a control that repeats.
void SessionRecorder::Repeat(PixelPoint point) {
    CheckOpen("Repeat");
    WritePendingSets();
    const auto control = ControlAt(point);
    if (control && ControlRepeats(*control)) WriteLine("repeat " + std::string(*control) + "\n");
}

void SessionRecorder::FileWritten(std::string_view name, std::string_view bytes) {
    CheckOpen("FileWritten");
    // Pending sets go first, so the file block follows the variable values in effect when the unit
    // wrote it.
    WritePendingSets();
    if (!IsPlainFileName(name)) {
        throw std::invalid_argument("SessionRecorder::FileWritten: \"" + std::string(name) +
                                    "\" is not a plain file name in the working directory");
    }
    WriteLine(FileBlock("write " + std::string(name), bytes));
}

void SessionRecorder::PlanDropped(std::string_view bytes) {
    // A dropped plan is recorded as a write of the plan file, followed by a click at the PLAN
    // control's centre.
    FileWritten(PLAN_FILE_NAME, bytes);
    Click(*ControlCentre("PLAN"));
}

void SessionRecorder::Finish(const PanelHost& host) {
    CheckOpen("Finish");
    WritePendingSets();
    CheckHostRanThisSession(host);

    std::string text = "\n# How the session left the face and the files.\n";
    for (const scenario::Display& display : scenario::kDisplays) {
        const std::optional<std::string> shown = host.Text(display.element);
        const std::optional<std::string> quoted = shown ? QuotedText(*shown) : std::nullopt;
        // A display with no text, or with text holding a line end, gets a comment instead of an
        // expectation.
        if (quoted) {
            text += "expect text " + std::string(display.name) + " " + *quoted + "\n";
        } else {
            text += "# The " + std::string(display.name) +
                    " display holds no text a scenario line can quote.\n";
        }
    }
    std::vector<std::string_view> shown;
    std::vector<std::string_view> hidden;
    for (const FaceElement& element : FACE_ELEMENTS) {
        if (element.kind != ELEMENT_ICON) continue;   // the images the unit shows and hides
        const std::optional<bool> is_shown = host.IsShown(element.name);
        // An icon for which the host returns no state goes into neither list.
        if (is_shown) (*is_shown ? shown : hidden).push_back(element.name);
    }
    text += NamesInLines("expect shown", shown) + NamesInLines("expect hidden", hidden);

    const std::optional<std::uint32_t> bug = host.LastEventValue(EVENT_HEADING_BUG_SET);
    // The event value is read as a signed 32-bit number, so a negative heading keeps its sign.
    text += bug ? "expect bug " + std::to_string(static_cast<std::int32_t>(*bug)) + "\n"
                : std::string("expect bug none\n");
    if (sound_.counting()) {
        text += "expect clicks " + std::to_string(sound_.click_count() - clicks_at_start_) + "\n";
    } else {
        text += "# No clicks expected: the session's sound library played them and counts none.\n";
    }
    for (const UnitFile& unit_file : kUnitFiles) {
        // The plan is only read by the unit, so an expectation for it would repeat its `write`.
        if (!unit_file.written_by_unit) continue;
        const std::vector<fs::path> spellings = SpellingsOf(unit_file.name);
        if (spellings.empty()) text += "expect nofile " + std::string(unit_file.name) + "\n";
        for (const fs::path& name : spellings) {
            if (fs::is_regular_file(name)) {
                text += FileBlock("expect file " + name.string(), ReadWholeFile(name));
            }
        }
    }
    WriteLine(text);
    // Releasing before fclose leaves `file_` empty even when fclose fails. Later calls then throw
    // logic_error, and the destructor adds no note.
    std::FILE* file = file_.release();
    if (std::fclose(file) != 0) Fail("cannot write the recording");
}

void SessionRecorder::CheckHostRanThisSession(const PanelHost& host) const {
    // Each token the recording has written, and the tick, must hold in the host exactly the bits
    // the recording last gave it; the first mismatch throws.
    for (const auto& [token, bits] : variable_bits_) {
        const double held = host.variables().Get(token);
        if (std::bit_cast<std::uint64_t>(held) == bits) continue;
        if (token == TOKEN_TICK) {
            throw RecordError(path_.string() + ": the host has run " +
                              ScenarioNumber(held) + " cycles, the recording " +
                              std::to_string(cycles_) +
                              ": it did not start with the session or missed cycles");
        }
        throw RecordError(path_.string() + ": host variable " + std::to_string(token) +
                          " holds " + ScenarioNumber(held) + ", the recording " +
                          ScenarioNumber(std::bit_cast<double>(bits)) +
                          ": a change of it was not recorded");
    }
}

void SessionRecorder::WriteLine(std::string_view text) {
    // Resetting the tick count makes the next Cycle start a new tick line instead of writing over
    // this text.
    pending_ticks_ = 0;
    Put(text);
}

void SessionRecorder::Put(std::string_view text) {
    // errno is cleared so that Fail adds a system message only when fwrite or fflush sets one. The
    // flush keeps everything recorded so far on disk.
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file_.get()) != text.size() ||
        std::fflush(file_.get()) != 0) {
        Fail("cannot write the recording");
    }
}

void SessionRecorder::Fail(const std::string& what) const {
    // errno is read before the message is built, because building the strings could change it.
    const int error = errno;
    throw RecordError(path_.string() + ": " + what +
                      (error != 0 ? std::string(": ") + std::strerror(error) : std::string()));
}

void SessionRecorder::CheckOpen(const char* call) const {
    // The file is closed only by Finish; a recorder whose file could not be opened has already
    // thrown from its constructor.
    if (!file_) {
        throw std::logic_error(std::string("SessionRecorder::") + call + " after Finish");
    }
}
