// Scenario files read into steps: words, file blocks, commands and expectations.
#include "panelhost/scenario/scenario_parser.h"

#include <bit>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "fssound/fssound_control.h"
#include "panelhost/drawing/code_page.h"
#include "panelhost/modulehost/host_variables.h"
#include "panelhost/modulehost/mouse_areas.h"

using namespace scenario;

namespace {

// Upper bound for every count read through Count: tick N, press N and expect clicks N.
constexpr std::int64_t kMostCycles = 100'000'000;

// Only space and tab count as blanks here; the '\r' of a CRLF line is stripped when the lines are
// split.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Whether a file name ends in ".png" in any letter case.
bool EndsWithPng(std::string_view name) {
    constexpr std::string_view kPng = ".png";
    if (name.size() < kPng.size()) return false;
    const std::string_view end = name.substr(name.size() - kPng.size());
    for (std::size_t i = 0; i < kPng.size(); ++i) {
        const char c = end[i];
        // Only ASCII capitals are lowered before comparing byte by byte, so "SHOT.PNG" and "a.Png"
        // pass and "a.pngx" does not.
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != kPng[i]) {
            return false;
        }
    }
    return true;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<std::int64_t> ParseInteger(std::string_view word) {
    std::int64_t value = 0;
    // The whole word must be consumed, so "12x" fails. from_chars also takes no leading '+' or
    // blank, so "+5" fails too.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// A NaN: "nan" or "-nan" (the quiet NaN, 52 fraction bits 0x8000000000000, and that NaN with
// its sign bit set), each optionally followed by "(0xF)" giving other fraction bits F.
std::optional<double> ParseNan(std::string_view word) {
    constexpr std::uint64_t kSignBit = 0x8000000000000000;
    constexpr std::uint64_t kExponentBits = 0x7FF0000000000000;
    constexpr std::uint64_t kFractionBits = 0x000FFFFFFFFFFFFF;
    // Starts from the quiet NaN's bits; a leading '-' adds the sign bit. With no "(0x…)" part,
    // these are the bits returned.
    std::uint64_t bits = std::bit_cast<std::uint64_t>(std::numeric_limits<double>::quiet_NaN());
    if (word.starts_with('-')) {
        bits |= kSignBit;
        word.remove_prefix(1);
    }
    if (!word.starts_with("nan")) return std::nullopt;
    word.remove_prefix(3);
    if (word.empty()) return std::bit_cast<double>(bits);
    if (!word.starts_with("(0x") || !word.ends_with(')')) return std::nullopt;
    // The hex digits sit between "(0x" and ")". For "-nan(0x1)" the digits are "1", and the result
    // keeps only the sign from `bits`: sign, all exponent bits, fraction 1.
    const std::string_view digits = word.substr(3, word.size() - 4);
    std::uint64_t fraction = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), fraction, 16);
    // Fraction bits of 0 make an infinity, not a NaN.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        fraction == 0 || fraction > kFractionBits) {
        return std::nullopt;
    }
    return std::bit_cast<double>((bits & kSignBit) | kExponentBits | fraction);
}

// A decimal number, or one of the values a host can hand over beside them: a NaN (ParseNan),
// inf, -inf.
std::optional<double> ParseNumber(std::string_view word) {
    // NaN spellings are tried first. from_chars itself would accept "nan", "inf" and "infinity";
    // the isfinite check below refuses those, so only these exact spellings give non-finite
    // values.
    if (const auto nan = ParseNan(word)) return nan;
    if (word == "inf") return std::numeric_limits<double>::infinity();
    if (word == "-inf") return -std::numeric_limits<double>::infinity();
    double value = 0.0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // An out-of-range value such as "1e999" fails through from_chars' error; trailing bytes fail
    // through the end check.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Reads the lines of one scenario and turns each into a step.
class Parser {
public:
    // Splits on '\n' and drops one '\r' at each line's end, so CRLF and LF files read alike. A
    // final '\n' adds no empty line. lines_ holds views into `text`, which must outlive the
    // Parser; ParseScenario keeps it alive for the whole Parse.
    Parser(std::string_view text, const std::string& file) : file_(file) {
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            lines_.push_back(line);
            start = end + 1;
        }
    }

    Scenario Parse() {
        Scenario result{file_, {}};
        while (next_ < lines_.size()) {
            // Set before next_ advances, so line_number_ is this command's 1-based line. It stays
            // there while Block consumes following lines, so most block faults name the command
            // line.
            line_number_ = static_cast<int>(next_) + 1;
            const std::string_view line = lines_[next_++];
            const std::string_view trimmed = Trim(line);
            // Blank lines and whole-line comments are dropped before splitting.
            if (trimmed.empty() || trimmed.front() == '#') continue;
            std::vector<std::string> words;
            try {
                // SplitWords reports with std::invalid_argument; Fail turns that into a
                // ScenarioSyntaxError carrying the file and line.
                words = SplitWords(line);
            } catch (const std::invalid_argument& error) {
                Fail(error.what());
            }
            if (words.empty()) continue;
            const int command_line = line_number_;
            // The step keeps the command's own line, not the lines of any block that ParseCommand
            // goes on to consume.
            result.steps.push_back(Step{command_line, ParseCommand(words)});
        }
        return result;
    }

private:
    // Every syntax message takes the form "FILE:LINE: message", with the line as line_number_
    // holds it at the time.
    [[noreturn]] void Fail(const std::string& message) const {
        throw ScenarioSyntaxError(file_ + ":" + std::to_string(line_number_) + ": " + message);
    }

    void ExpectCount(const std::vector<std::string>& words, std::size_t least, std::size_t most,
                     const char* usage) const {
        // `least` and `most` count all words, verb included, so "tick" allows 1 or 2.
        if (words.size() < least || words.size() > most) Fail(std::string("usage: ") + usage);
    }

    std::int64_t Count(const std::string& word, const char* what) const {
        const auto value = ParseInteger(word);
        // Refuses non-integers, negatives and anything above kMostCycles; the bad word is quoted
        // in the message.
        if (!value || *value < 0 || *value > kMostCycles) {
            Fail(std::string(what) + " must be a whole number from 0 to " +
                 std::to_string(kMostCycles) + ", got \"" + word + "\"");
        }
        return *value;
    }

    double Number(const std::string& word) const {
        const auto value = ParseNumber(word);
        if (!value) Fail("\"" + word + "\" is not a number");
        return *value;
    }

    std::string FileName(const std::string& word) const {
        // Only names IsPlainFileName accepts reach write, remove, snapshot and the file
        // expectations.
        if (!IsPlainFileName(word)) {
            Fail("\"" + word + "\" is not a plain file name in the working directory");
        }
        return word;
    }

    PixelPoint ControlPoint(const std::string& word) const {
        // ControlCentre gives no value for an unknown name; the message then lists every control
        // name.
        const auto point = ControlCentre(word);
        if (!point) {
            Fail("unknown control \"" + word + "\" (controls: " + std::string(ControlNames()) +
                 ")");
        }
        return *point;
    }

    // The lines after a `write` or `expect file` line, up to `end`. As text, with the line ends
    // asked: "\r\n" with `crlf`, "\n" with `lf`, else `line_end`; with `hex`, every byte as two
    // hexadecimal digits, blanks between pairs allowed, line ends not part of the contents.
    std::string Block(const std::vector<std::string>& options, std::size_t first_option,
                      std::string_view line_end) {
        // Options are read from `first_option` on: index 2 for write, 3 for expect file. crlf and
        // lf may appear only once between them.
        bool noeol = false;
        bool hex = false;
        std::optional<std::string_view> asked_end;
        for (std::size_t i = first_option; i < options.size(); ++i) {
            const std::string& option = options[i];
            if (option == "noeol") {
                noeol = true;
            } else if (option == "hex") {
                hex = true;
            } else if (option == "crlf" || option == "lf") {
                if (asked_end) Fail("crlf and lf exclude each other");
                asked_end = option == "crlf" ? "\r\n" : "\n";
            } else {
                Fail("unknown option \"" + option + "\" (crlf, lf, noeol, hex)");
            }
        }
        // hex reads raw bytes with no line ends, so noeol, crlf and lf would mean nothing beside
        // it.
        if (hex && (noeol || asked_end)) Fail("hex takes no other option");
        if (asked_end) line_end = *asked_end;
        std::string contents;
        bool first = true;
        while (true) {
            // Running out of lines before "end" fails at the command's line.
            if (next_ >= lines_.size()) Fail("no \"end\" line closes this block");
            const std::string_view line = lines_[next_++];
            // A line that is "end" once trimmed closes the block, so a text block cannot contain
            // such a line.
            if (Trim(line) == "end") break;
            if (hex) {
                AppendHexLine(line, contents);
                continue;
            }
            // The line end goes between lines and then once at the end unless noeol. Lines "a" and
            // "b" with lf give "a\nb\n"; with noeol they give "a\nb". An empty block gives ""
            // either way, since `first` stays true.
            if (!first) contents += line_end;
            contents += line;
            first = false;
        }
        // In hex mode `first` never turns false, so no line end is appended.
        if (!first && !noeol) contents += line_end;
        return contents;
    }

    // The bytes of one line of a `hex` block; a fault is reported at that line.
    void AppendHexLine(std::string_view line, std::string& contents) {
        const auto digit = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            return -1;
        };
        std::size_t i = 0;
        while (i < line.size()) {
            if (IsBlank(line[i])) {
                ++i;
                continue;
            }
            const int high = digit(line[i]);
            // A lone digit at the end of a line has no partner; low becomes -1 and the line fails.
            const int low = i + 1 < line.size() ? digit(line[i + 1]) : -1;
            if (high < 0 || low < 0) {
                // next_ already points past this line, so it equals this line's 1-based number;
                // the fault is then reported at the hex line rather than the command.
                line_number_ = static_cast<int>(next_);
                Fail("a hex block holds pairs of hexadecimal digits, got \"" +
                     std::string(line.substr(i, 2)) + "\"");
            }
            // Two digits make one byte: "7F" gives 7*16+15 = 127.
            contents += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }

    // Each branch returns a command or calls Fail, which never returns, so no path falls off the
    // end.
    Command ParseCommand(const std::vector<std::string>& words) {
        const std::string& verb = words[0];
        if (verb == "tick") {
            ExpectCount(words, 1, 2, "tick [N]");
            // A bare "tick" runs a single cycle.
            return Tick{words.size() == 2 ? Count(words[1], "N") : 1};
        }
        if (verb == "set") {
            ExpectCount(words, 3, 3, "set NAME VALUE");
            const PersonUnitVariable* variable = FindPersonUnitVariable(words[1]);
            if (variable == nullptr) {
                Fail("unknown variable \"" + words[1] + "\" (variables: " +
                     std::string(PersonUnitVariableNames()) + ")");
            }
            // The value is given in the unit the variable's table entry names and converted by its
            // to_host before it is stored.
            return SetVariable{variable->token, variable->to_host(Number(words[2]))};
        }
        if (verb == "token") {
            ExpectCount(words, 3, 3, "token ID VALUE");
            const auto id = ParseInteger(words[1]);
            // The id must fit an unsigned 32-bit token. The value, unlike with set, is taken
            // unconverted.
            if (!id || *id < 0 || *id > UINT32_MAX) Fail("\"" + words[1] + "\" is not a token id");
            return SetVariable{static_cast<std::uint32_t>(*id), Number(words[2])};
        }
        if (verb == "click") {
            ExpectCount(words, 2, 3, "click CONTROL | click X Y");
            PixelPoint point;
            if (words.size() == 2) {
                point = ControlPoint(words[1]);
            } else {
                const auto x = ParseInteger(words[1]);
                const auto y = ParseInteger(words[2]);
                // Both coordinates must fit a 32-bit PixelPoint field.
                if (!x || !y || *x < INT32_MIN || *x > INT32_MAX || *y < INT32_MIN ||
                    *y > INT32_MAX) {
                    Fail("click X Y takes two whole numbers");
                }
                point = {static_cast<std::int32_t>(*x), static_cast<std::int32_t>(*y)};
            }
            // A click on an area the host calls again while held leaves its button down; any
            // other click lifts it, as at the panel.
            const auto control = ControlAt(point);
            // Any click first lifts the held button; it is set again only if the clicked point
            // lies on a repeating control.
            held_.reset();
            if (control && ControlRepeats(*control)) held_ = std::string(*control);
            return Click{point};
        }
        if (verb == "press") {
            ExpectCount(words, 3, 3, "press CONTROL N");
            held_.reset();   // the press lets the button up at its end
            return Press{ControlPoint(words[1]), Count(words[2], "N")};
        }
        if (verb == "repeat") {
            ExpectCount(words, 2, 2, "repeat CONTROL");
            // Tells apart a known control that does not repeat from an unknown name; ControlPoint
            // on the next line reports the unknown name.
            if (ControlCentre(words[1]) && !ControlRepeats(words[1])) {
                Fail("control \"" + words[1] + "\" is not called again while held (" +
                     std::string(RepeatingControlNames()) + " is)");
            }
            const PixelPoint point = ControlPoint(words[1]);
            // An empty held_ never equals a name. repeat leaves held_ as it is, so several repeats
            // may follow one click.
            if (held_ != words[1]) {
                Fail("repeat " + words[1] + ": no button is held on " + words[1] +
                     " (a repeat follows a click on it, with no other click or press between)");
            }
            return Repeat{point};
        }
        if (verb == "write") {
            // Options start at word 2. Block reads the lines after this one, so the next command
            // is parsed after its "end".
            ExpectCount(words, 2, 4, "write FILE [crlf|lf] [noeol] | write FILE hex");
            std::string name = FileName(words[1]);
            return WriteFile{std::move(name), Block(words, 2, kTextFileLineEnd)};
        }
        if (verb == "remove") {
            ExpectCount(words, 2, 2, "remove FILE");
            return RemoveFile{FileName(words[1])};
        }
        if (verb == "sound") {
            ExpectCount(words, 2, 2, "sound ok|noregister|noplay");
            if (words[1] == "ok") return Sound{FSSOUND_OK};
            if (words[1] == "noregister") return Sound{FSSOUND_NO_REGISTER};
            if (words[1] == "noplay") return Sound{FSSOUND_NO_PLAY};
            // Reached only when the mode matches none of the three names.
            Fail("unknown sound mode \"" + words[1] + "\" (ok, noregister, noplay)");
        }
        if (verb == "show") {
            ExpectCount(words, 1, 1, "show");
            return Show{};
        }
        if (verb == "snapshot") {
            ExpectCount(words, 2, 2, "snapshot FILE.png");
            std::string name = FileName(words[1]);
            if (!EndsWithPng(name)) {
                Fail("snapshot writes a PNG picture: its file name must end in .png, got \"" +
                     name + "\"");
            }
            return Snapshot{std::move(name)};
        }
        if (verb == "expect") {
            // Checked here because ParseExpect reads words[1] before checking any count.
            if (words.size() < 2) Fail("usage: expect text|shown|hidden|bug|clicks|file|nofile …");
            return ParseExpect(words);
        }
        Fail("unknown command \"" + verb + "\"");
    }

    Command ParseExpect(const std::vector<std::string>& words) {
        const std::string& what = words[1];
        if (what == "text") {
            ExpectCount(words, 4, 4, "expect text DISPLAY \"TEXT\"");
            // A display is found by its scenario name; the step also keeps the layout name that
            // the host is asked for.
            for (const Display& display : kDisplays) {
                if (words[2] != display.name) continue;
                // Scenario files are UTF-8 and module text is compared as code page 1252 bytes, so
                // the expected text is converted here; a character outside 1252 cannot be
                // expected.
                const auto text = Utf8ToCodePage1252(words[3]);
                if (!text) Fail("the text holds a character that code page 1252 lacks");
                return ExpectText{display.name, display.element, *text};
            }
            Fail("unknown display \"" + words[2] +
                 "\" (left, right, wpt, north, south, west, east)");
        }
        if (what == "shown" || what == "hidden") {
            if (words.size() < 3) Fail("usage: expect " + what + " NAME…");
            // Every word from the third on is an element name; all must be in the asked state.
            return ExpectVisibility{{words.begin() + 2, words.end()}, what == "shown"};
        }
        if (what == "bug") {
            ExpectCount(words, 3, 3, "expect bug VALUE | expect bug none");
            if (words[2] == "none") return ExpectBug{std::nullopt};
            // The value is any 64-bit integer; no narrower range is checked here.
            const auto value = ParseInteger(words[2]);
            if (!value) Fail("\"" + words[2] + "\" is neither a whole number nor none");
            return ExpectBug{*value};
        }
        if (what == "clicks") {
            ExpectCount(words, 3, 3, "expect clicks N");
            return ExpectClicks{Count(words[2], "N")};
        }
        if (what == "file") {
            // Options start at word 3 because "expect file" takes two words.
            ExpectCount(words, 3, 5, "expect file FILE [crlf|lf] [noeol] | expect file FILE hex");
            std::string name = FileName(words[2]);
            return ExpectFile{std::move(name), Block(words, 3, kTextFileLineEnd)};
        }
        if (what == "nofile") {
            ExpectCount(words, 3, 3, "expect nofile FILE");
            return ExpectNoFile{FileName(words[2])};
        }
        Fail("unknown expectation \"" + what + "\"");
    }

    std::string file_;
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
    int line_number_ = 0;
    // Set by click and cleared by click and press; repeat checks it.
    std::optional<std::string> held_;   // the control whose button the last click left down
};

}  // namespace

// `expect text left "A \"B\""` splits into expect, text, left and A "B". Quotes let a word hold
// blanks or '#'.
std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        // '#' opens a comment only where a word could start or right after an unquoted word;
        // inside quotes it is an ordinary character.
        if (line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\') {
                    if (i >= line.size() || (line[i] != '"' && line[i] != '\\')) {
                        throw std::invalid_argument("in quotes, \\ must be followed by \" or \\");
                    }
                    word += line[i++];
                } else {
                    word += c;
                }
            }
            if (!closed) throw std::invalid_argument("a quoted word is not closed");
            // After the closing quote only a blank, the line's end or a comment may follow, so
            // `"a"b` is refused.
            if (i < line.size() && !IsBlank(line[i]) && line[i] != '#') {
                throw std::invalid_argument("a quoted word must be followed by a blank");
            }
        } else {
            while (i < line.size() && !IsBlank(line[i]) && line[i] != '#') {
                // A quote may only open a word; `a"b` is refused.
                if (line[i] == '"') throw std::invalid_argument("a quote inside a word");
                word += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

bool IsPlainFileName(std::string_view name) {
    // Refuses the empty name, ".", any '/', '\\' or ':', and any "..", so even "a..b" is refused.
    return !name.empty() && name.find_first_of("/\\:") == std::string_view::npos &&
           name.find("..") == std::string_view::npos && name != ".";
}

Scenario ParseScenario(std::string_view text, const std::string& shown_name) {
    return Parser(text, shown_name).Parse();
}

Scenario ReadScenarioFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are; the Parser strips the '\r' of CRLF lines itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ScenarioSyntaxError(path.string() + ": cannot open the scenario file: " +
                                  std::strerror(errno));
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    // Only a hard read error (badbit) counts; reaching the end of the file is the normal case.
    if (in.bad()) throw ScenarioSyntaxError(path.string() + ": cannot read the scenario file");
    return ParseScenario(contents.str(), path.string());
}
