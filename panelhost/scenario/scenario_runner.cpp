// Scenarios run step by step against freshly loaded modules, each in a directory of its own.
#include "panelhost/scenario/scenario_runner.h"

#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "panelhost/drawing/code_page.h"
#include "panelhost/drawing/panel_picture.h"
#include "panelhost/drawing/png_writer.h"
#include "panelhost/modulehost/beside_program.h"
#include "panelhost/modulehost/panel_host.h"
#include "panelhost/modulehost/sound_choice.h"
#include "panelhost/modulehost/work_directory.h"
#include "panelhost/scenario/scenario_parser.h"

namespace fs = std::filesystem;
using namespace scenario;

namespace {

// kFailed is an expectation that did not hold, or a HostError; kBroken is a scenario that could
// not run. RunScenarioFiles exits 1 for a failure and 2 for a broken scenario.
enum class Outcome { kPassed, kFailed, kBroken };

// An expectation that did not hold; the message is "expected …, got …".
struct ExpectationFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A step that cannot be carried out (a name the module lacks, a file that cannot be written).
struct StepError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The stand-in's controls, which `sound` lines and `expect clicks` need.
const SoundControls& CountingSound() {
    const SoundChoice& sound = ChosenSoundLibrary();
    if (sound.controls.counting()) return sound.controls;
    // The message tells apart a counting library that was not found from a chosen library that
    // does not count.
    throw StepError(sound.file.empty()
                        ? "no sound library that counts clicks: " +
                              CountingSoundLibraryPath().string() + " is missing"
                        : "the sound library " + sound.file.string() + " counts no clicks");
}

// Wraps the text in quotes with nothing escaped; the text must already be UTF-8.
std::string Quoted(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() + 2);
    out += '"';
    out += utf8;
    out += '"';
    return out;
}

// File contents as a message shows them: line ends and other control bytes escaped.
std::string Escaped(std::string_view bytes) {
    // For example, "a\r\n" shows as "a\r\n" with the backslashes literal; other bytes below 0x20,
    // and 0x7F, show as \xHH. Other bytes are read as code page 1252 and converted one at a time.
    std::string out = "\"";
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        } else {
            out += CodePage1252ToUtf8(std::string_view(&c, 1));
        }
    }
    return out + "\"";
}

std::string ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw StepError("cannot read " + path.string());
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// "1 line", "2 lines".
std::string Lines(int count) {
    return std::to_string(count) + (count == 1 ? " line" : " lines");
}

// The line (with its line end) of `text` that holds byte `offset`, and its number from 1.
std::pair<std::string_view, int> LineAt(std::string_view text, std::size_t offset) {
    int number = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++number;
            start = i + 1;
        }
    }
    // The offset lies past the text's last line end, so there is no line; callers read the empty
    // view as the end of the text.
    if (start >= text.size()) return {"", number};
    const std::size_t end = text.find('\n', start);
    return {text.substr(start, end == text.npos ? text.npos : end + 1 - start), number};
}

class StepRunner {
public:
    StepRunner(PanelHost& host, const PanelPicture& panel, std::ostream& out)
        : host_(host), panel_(panel), out_(out) {}

    void operator()(const Tick& step) {
        // Runs Cycle `cycles` times; tick 0 does nothing.
        for (std::int64_t i = 0; i < step.cycles; ++i) host_.Cycle();
    }
    void operator()(const SetVariable& step) { host_.variables().Set(step.token, step.value); }
    void operator()(const Click& step) { host_.Click(step.point); }
    void operator()(const Press& step) {
        // cycles is at most kMostCycles, so it fits an int.
        host_.Press(step.point, static_cast<int>(step.cycles));
    }
    void operator()(const Repeat& step) { host_.Repeat(step.point); }
    void operator()(const WriteFile& step) {
        // Binary mode writes the block's bytes exactly, line ends included; trunc replaces an
        // existing file.
        std::ofstream file(step.name, std::ios::binary | std::ios::trunc);
        file << step.contents;
        file.close();
        // Checked after close so that a failure to flush also counts.
        if (!file) throw StepError("cannot write " + step.name);
    }
    void operator()(const RemoveFile& step) {
        std::error_code error;
        // A file that is already missing is not an error for fs::remove, so removing an absent
        // file passes.
        fs::remove(step.name, error);
        if (error) throw StepError("cannot remove " + step.name + ": " + error.message());
    }
    void operator()(const Sound& step) { CountingSound().set_mode(step.mode); }

    void operator()(const ExpectText& step) {
        // No value means the module has no such string element; that makes the scenario broken,
        // not failed.
        const auto text = host_.Text(step.element);
        if (!text) throw StepError("the module has no string element " + step.element);
        if (*text != step.text) {
            throw ExpectationFailed("expected " + step.display + " " +
                                    Quoted(CodePage1252ToUtf8(step.text)) + ", got " +
                                    Quoted(CodePage1252ToUtf8(*text)));
        }
    }
    void operator()(const ExpectVisibility& step) {
        for (const std::string& name : step.elements) {
            const auto shown = host_.IsShown(name);
            if (!shown) throw StepError("the module has no element named " + name);
            if (*shown != step.shown) {
                throw ExpectationFailed("expected " + name + (step.shown ? " shown" : " hidden") +
                                        ", got " + (*shown ? "shown" : "hidden"));
            }
        }
    }
    void operator()(const ExpectBug& step) {
        // The last value sent with the heading-bug event, or no value when none was sent.
        const auto sent = host_.LastEventValue(EVENT_HEADING_BUG_SET);
        const auto describe = [](std::optional<std::int64_t> value) {
            return value ? "bug " + std::to_string(*value) : std::string("bug none");
        };
        const std::optional<std::int64_t> got =
            sent ? std::optional<std::int64_t>(static_cast<std::int32_t>(*sent)) : std::nullopt;
        if (got != step.value) {
            throw ExpectationFailed("expected " + describe(step.value) + ", got " + describe(got));
        }
    }
    void operator()(const ExpectClicks& step) {
        const std::int64_t clicks = CountingSound().click_count();
        if (clicks != step.count) {
            throw ExpectationFailed("expected " + std::to_string(step.count) + " clicks, got " +
                                    std::to_string(clicks));
        }
    }
    void operator()(const ExpectFile& step) {
        if (!fs::exists(step.name)) {
            throw ExpectationFailed("expected file " + step.name + ", got no such file");
        }
        const std::string contents = ReadWholeFile(step.name);
        if (contents == step.contents) return;
        // Finds the first differing byte. When one side is a prefix of the other, this stops at
        // the shorter side's size.
        std::size_t offset = 0;
        while (offset < contents.size() && offset < step.contents.size() &&
               contents[offset] == step.contents[offset]) {
            ++offset;
        }
        // The line number comes from the expected side; both sides are cut at the same offset.
        const auto [expected_line, number] = LineAt(step.contents, offset);
        const auto [got_line, ignored] = LineAt(contents, offset);
        // A side with no line left there ended before the other; that is said in words, since
        // an empty quote would read as an empty line.
        const std::string line = "line " + std::to_string(number) + " ";
        std::string expected = step.name + " " + line + Escaped(expected_line);
        std::string got = Escaped(got_line);
        if (expected_line.empty()) {
            expected = "the end of " + step.name + " after " + Lines(number - 1);
            got = line + got;
        } else if (got_line.empty()) {
            got = "the end of the file after " + Lines(number - 1);
        }
        throw ExpectationFailed("expected " + expected + ", got " + got);
    }
    void operator()(const ExpectNoFile& step) {
        if (fs::exists(step.name)) {
            throw ExpectationFailed("expected no file " + step.name + ", got a file of " +
                                    std::to_string(fs::file_size(step.name)) + " bytes");
        }
    }
    void operator()(const Show&) {
        // One output line: the tick, each display's text in quotes (empty when the module lacks
        // the element), then the shown elements.
        out_ << "tick " << host_.tick();
        for (const Display& display : kDisplays) {
            out_ << "  " << display.name << " "
                 << Quoted(CodePage1252ToUtf8(host_.Text(display.element).value_or("")));
        }
        out_ << "  shown:";
        for (const std::string& name : host_.ShownElements()) out_ << " " << name;
        out_ << "\n";
    }
    void operator()(const Snapshot& step) {
        // Plot draws into panel_, the picture the host was built with, before it is written as
        // PNG.
        host_.Plot();
        WritePng(panel_.picture(), step.name);
    }

private:
    PanelHost& host_;
    const PanelPicture& panel_;
    std::ostream& out_;
};

// Sound settings that come before any other command act before the module is loaded.
std::size_t LeadingSoundSteps(const Scenario& scenario) {
    // Counts only the Sound steps that come before any other command.
    std::size_t count = 0;
    while (count < scenario.steps.size() &&
           std::holds_alternative<Sound>(scenario.steps[count].command)) {
        ++count;
    }
    return count;
}

Outcome RunScenario(const Scenario& scenario, const RunOptions& options, std::ostream& out,
                    std::ostream& errors) {
    const SoundControls& sound = ChosenSoundLibrary().controls;
    // When the library counts, its counters are reset for each scenario, so expect clicks counts
    // this scenario's clicks only.
    if (sound.counting()) sound.reset();
    const std::size_t before_load = LeadingSoundSteps(scenario);
    for (std::size_t i = 0; i < before_load; ++i) {
        // CountingSound throws StepError when nothing counts. That escapes RunScenario and is
        // reported by RunScenarioFiles as a broken scenario.
        CountingSound().set_mode(std::get<Sound>(scenario.steps[i].command).mode);
    }
    PanelPicture panel;
    std::optional<PanelHost> host;
    try {
        // A module that fails to load makes the scenario broken, and no step runs.
        host.emplace(options.module, &panel);
    } catch (const std::exception& error) {
        errors << error.what() << "\n";
        return Outcome::kBroken;
    }
    StepRunner runner(*host, panel, out);
    for (std::size_t i = before_load; i < scenario.steps.size(); ++i) {
        const Step& step = scenario.steps[i];
        const std::string where = scenario.file + ":" + std::to_string(step.line) + ": ";
        try {
            // Dispatches to the StepRunner overload for the command's alternative. The first
            // failing step ends the scenario; the steps after it do not run.
            std::visit(runner, step.command);
        } catch (const ExpectationFailed& failure) {
            errors << where << failure.what() << "\n";
            return Outcome::kFailed;
        } catch (const HostError& fault) {
            errors << where << "host: " << fault.what() << "\n";
            return Outcome::kFailed;
        } catch (const std::exception& error) {
            errors << where << error.what() << "\n";
            return Outcome::kBroken;
        }
    }
    try {
        // Close may throw, so a scenario whose steps all held can still end broken.
        host->Close();
    } catch (const std::exception& error) {
        errors << scenario.file << ": " << error.what() << "\n";
        return Outcome::kBroken;
    }
    return Outcome::kPassed;
}

}  // namespace

int RunScenarioFiles(const std::vector<fs::path>& files, const RunOptions& options,
                     std::ostream& out, std::ostream& errors) {
    RunOptions absolute = options;
    // Resolved once against the current directory as it stands on entry, before any WorkDirectory
    // is made, so a relative module or directory path keeps naming the same place.
    absolute.module = fs::absolute(options.module);
    if (options.dir) absolute.dir = fs::absolute(*options.dir);

    int passed = 0;
    int failed = 0;
    int status = 0;
    for (const fs::path& file : files) {
        // Starts as kBroken, so a file that cannot be read or parsed, or an exception thrown
        // outside RunScenario's own handling, counts as broken.
        Outcome outcome = Outcome::kBroken;
        try {
            const Scenario scenario = ReadScenarioFile(file);
            // The scenario is read before the work directory is made, so its path is taken from
            // the starting directory. The directory lasts until this loop pass ends.
            std::optional<WorkDirectory> directory;
            if (absolute.dir) {
                directory.emplace(*absolute.dir);
            } else {
                directory.emplace();
            }
            outcome = RunScenario(scenario, absolute, out, errors);
        } catch (const ScenarioSyntaxError& error) {
            errors << error.what() << "\n";
        } catch (const std::exception& error) {
            errors << file.string() << ": " << error.what() << "\n";
        }
        if (outcome == Outcome::kPassed) {
            ++passed;
        } else {
            ++failed;
            // A broken scenario (2) outranks a failed one (1), so the exit status reports the
            // worst outcome seen.
            status = std::max(status, outcome == Outcome::kFailed ? 1 : 2);
        }
    }
    out << passed << " passed, " << failed << " failed\n";
    return status;
}
