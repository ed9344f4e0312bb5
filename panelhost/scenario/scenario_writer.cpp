// Numbers, texts and file blocks written so that a scenario reads them back exactly.
#include "panelhost/scenario/scenario_writer.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "host/panel_interface.h"
#include "panelhost/drawing/code_page.h"
#include "panelhost/modulehost/host_variables.h"
#include "panelhost/scenario/scenario.h"

namespace {

constexpr std::size_t kHexBytesPerLine = 32;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Whether the parser would take the line for the end of its block.
bool ReadsAsEnd(std::string_view line) {
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    return line == "end";
}

// Well-formed UTF-8 with no control byte but tab: text a person can read and an editor keeps.
bool IsPlainText(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            if ((lead < 0x20 && lead != '\t') || lead == 0x7F) return false;
            ++i;
            continue;
        }
        int extra = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
        } else {
            return false;
        }
        if (i + extra >= text.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += 1 + extra;
    }
    return true;
}

// The lines of `bytes` split at `line_end`, when every one of them can stand in a block as
// it is; the last is dropped when empty (the file ends with a line end).
std::optional<std::vector<std::string_view>> TextLines(std::string_view bytes,
                                                       std::string_view line_end) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = bytes.find(line_end, start);
        lines.push_back(bytes.substr(start, end == bytes.npos ? bytes.npos : end - start));
        if (end == bytes.npos) break;
        start = end + line_end.size();
    }
    if (lines.back().empty()) lines.pop_back();
    for (std::string_view line : lines) {
        if (line.find_first_of("\r\n") != line.npos || ReadsAsEnd(line) || !IsPlainText(line)) {
            return std::nullopt;
        }
    }
    return lines;
}

std::string HexBlock(std::string_view head, std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out(head);
    out += " hex\n";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0x0F];
        if ((i + 1) % kHexBytesPerLine == 0 || i + 1 == bytes.size()) out += '\n';
    }
    return out + "end\n";
}

// A NaN as the parser reads it back: its sign, and its fraction bits unless they are the
// quiet NaN's.
std::string NanWord(double nan) {
    constexpr std::uint64_t kFractionBits = 0x000FFFFFFFFFFFFF;
    const auto bits = std::bit_cast<std::uint64_t>(nan);
    const std::uint64_t fraction = bits & kFractionBits;
    std::string word = std::signbit(nan) ? "-nan" : "nan";
    if (fraction == (std::bit_cast<std::uint64_t>(std::numeric_limits<double>::quiet_NaN()) &
                     kFractionBits)) {
        return word;
    }
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), fraction, 16).ptr;
    return word + "(0x" + std::string(digits.data(), end) + ")";
}

// The comment that names a token without a person's name.
const char* TokenComment(std::uint32_t token) {
    return token == TOKEN_TICK ? "the host's tick counter" : "a variable the unit does not read";
}

// `value` to `digits` significant digits, as a decimal reads back.
double Rounded(double value, int digits) {
    std::array<char, 64> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value,
                                   std::chars_format::general, digits)
                         .ptr;
    double rounded = value;
    std::from_chars(text.data(), end, rounded);
    return rounded;
}

// The figure in the person's units, with the fewest significant digits, that the variable's
// conversion turns into exactly the bits of `value`; empty when none does.
std::optional<double> ExactFigure(const PersonUnitVariable& variable, double value) {
    const auto gives_value = [&](double figure) {
        return std::bit_cast<std::uint64_t>(variable.to_host(figure)) ==
               std::bit_cast<std::uint64_t>(value);
    };
    const double figure = variable.from_host(value);
    if (std::isfinite(figure)) {
        for (int digits = 1; digits <= std::numeric_limits<double>::max_digits10; ++digits) {
            const double shorter = Rounded(figure, digits);
            if (gives_value(shorter)) return shorter;
        }
    }
    if (gives_value(figure)) return figure;   // NaNs and infinities, which carry no digits
    return std::nullopt;
}

}  // namespace

std::string VariableLine(std::uint32_t token, double value) {
    const PersonUnitVariable* variable = FindPersonUnitVariableByToken(token);
    if (variable != nullptr) {
        if (const auto figure = ExactFigure(*variable, value)) {
            return "set " + std::string(variable->name) + " " + ScenarioNumber(*figure);
        }
    }
    std::string line = "token " + std::to_string(token) + " " + ScenarioNumber(value) + "  # ";
    if (variable == nullptr) return line + TokenComment(token);
    line += variable->name;
    const double figure = variable->from_host(value);
    if (std::isfinite(figure)) line += ", about " + ScenarioNumber(Rounded(figure, 9));
    return line;
}

std::string ScenarioNumber(double value) {
    if (std::isnan(value)) return NanWord(value);
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::optional<std::string> QuotedText(std::string_view code_page_1252) {
    if (code_page_1252.find_first_of("\r\n") != code_page_1252.npos) return std::nullopt;
    std::string out = "\"";
    for (char c : CodePage1252ToUtf8(code_page_1252)) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string FileBlock(std::string_view head, std::string_view bytes) {
    struct LineEnd {
        std::string_view bytes;
        std::string_view option;
    };
    const std::array<LineEnd, 3> candidates = {
        LineEnd{scenario::kTextFileLineEnd, ""}, LineEnd{"\r\n", " crlf"}, LineEnd{"\n", " lf"}};
    for (const LineEnd& line_end : candidates) {
        const auto lines = TextLines(bytes, line_end.bytes);
        if (!lines) continue;
        std::string out(head);
        // The option that names the system's line end is left out: the block then means a
        // text file of whichever system replays it.
        if (line_end.bytes != scenario::kTextFileLineEnd) out += line_end.option;
        if (!bytes.empty() && !bytes.ends_with(line_end.bytes)) out += " noeol";
        out += '\n';
        for (std::string_view line : *lines) {
            out += line;
            out += '\n';
        }
        return out + "end\n";
    }
    return HexBlock(head, bytes);
}
