// A scenario: the commands of a scenario file, each with the line it stands on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/panel_interface.h"

namespace scenario {

// Line end of the host system's text files: C's text mode writes "\r\n" on Windows, so a
// `write` or an `expect file` without `crlf` or `lf` means a text file of the system the host
// runs on, as the module's own files are.
#if defined(_WIN32)
inline constexpr std::string_view kTextFileLineEnd = "\r\n";
#else
inline constexpr std::string_view kTextFileLineEnd = "\n";
#endif

struct Tick {
    std::int64_t cycles;
};
struct SetVariable {   // `set NAME VALUE` and `token ID VALUE`, converted to the host's units
    std::uint32_t token;
    double value;
};
struct Click {
    PixelPoint point;
};
struct Press {
    PixelPoint point;
    std::int64_t cycles;
};
struct Repeat {   // one call of a held button's area while it stays down
    PixelPoint point;
};
struct WriteFile {
    std::string name;
    std::string contents;
};
struct RemoveFile {
    std::string name;
};
struct Sound {
    std::int32_t mode;   // FsSoundMode
};
struct ExpectText {
    std::string display;   // the scenario's name: left, right, wpt, north …
    std::string element;   // the layout name: left_display …
    std::string text;      // code page 1252
};
struct ExpectVisibility {
    std::vector<std::string> elements;
    bool shown;
};
struct ExpectBug {
    std::optional<std::int64_t> value;   // empty: no heading-bug event
};
struct ExpectClicks {
    std::int64_t count;
};
struct ExpectFile {
    std::string name;
    std::string contents;
};
struct ExpectNoFile {
    std::string name;
};
struct Show {};
struct Snapshot {
    std::string name;
};

using Command = std::variant<Tick, SetVariable, Click, Press, Repeat, WriteFile, RemoveFile, Sound,
                             ExpectText, ExpectVisibility, ExpectBug, ExpectClicks, ExpectFile,
                             ExpectNoFile, Show, Snapshot>;

struct Step {
    int line;
    Command command;
};

struct Scenario {
    std::string file;   // as named on the command line, for messages
    std::vector<Step> steps;
};

// The displays by their scenario names, with the layout names of their string elements.
struct Display {
    const char* name;
    const char* element;
};
inline constexpr Display kDisplays[] = {
    {"left", "left_display"},   {"right", "right_display"}, {"wpt", "wpt_number_display"},
    {"north", "north_flag"},    {"south", "south_flag"},    {"west", "west_flag"},
    {"east", "east_flag"},
};

}  // namespace scenario
