// Shared pieces of the fuzz targets: a private working directory, the host stand-in, and the
// checks every input must pass. A failed check prints what went wrong and aborts, which
// libFuzzer reports as a crash with the input that caused it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/unit_files.h"

// Makes a fresh directory under the system's temporary directory the working directory.
void EnterPrivateDirectory();

// Removes every file of the working directory.
void ClearDirectory();

// Puts the unit back to its load-time state, served by the host stand-in with every
// variable reading 0.
void ResetUnit();

void WriteFile(const char* name, std::string_view contents);
std::optional<std::string> ReadFile(const char* name);      // empty when missing

// Names of the files the working directory holds, sorted, separated by blanks.
std::string DirectoryListing();

// The waypoint file format: lines "k lat lon\n" numbered 1, 2, 3 ... with both coordinates
// in "%.8f" form. Returns the number of records, or -1 when the text is not in that format.
int CountRecords(std::string_view text);

// Record `number` (1 based) of a file that CountRecords accepted.
std::string_view RecordLine(std::string_view text, int number);

[[noreturn]] void Fail(const char* what, std::string_view detail = {});
inline void Require(bool condition, const char* what, std::string_view detail = {}) {
    if (!condition) Fail(what, detail);
}
