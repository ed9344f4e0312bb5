// Scenario words and blocks written so that the parser reads back exactly what they hold: numbers
// bit for bit, display texts byte for byte, and files byte for byte.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A VALUE word: the shortest decimal that reads back as the same double (-0 and subnormals
// included), inf, -inf, or a NaN with its sign and payload: nan and -nan for the quiet NaN
// and its negative, nan(0xF) or -nan(0xF) with the 52 fraction bits F of any other.
std::string ScenarioNumber(double value);

// The line that sets host variable `token` to `value` and reads back to the same bits, without
// its line end: `set NAME VALUE` in the person's units where the variable has a name and that
// figure converts back to these bits, else `token ID VALUE` with a comment that names the
// variable (and, for a named one, its figure in the person's units, rounded).
std::string VariableLine(std::uint32_t token, double value);

// A quoted TEXT word for code page 1252 bytes; empty when the text holds a line end, which no
// scenario line can carry.
std::optional<std::string> QuotedText(std::string_view code_page_1252);

// A file block: `head` (e.g. "write WAYPOINTS.DAT" or "expect file WAYPOINTS.DAT") with the
// options that fit the bytes, its lines and "end", each line ended by "\n". A file of the
// system's text-file line ends (or of CR LF or LF everywhere) whose lines are UTF-8 text without
// control bytes and none of which reads "end" is written as its lines; any other as hex.
std::string FileBlock(std::string_view head, std::string_view bytes);
