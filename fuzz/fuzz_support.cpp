// What the fuzz targets share: a private working directory, the host stand-in and the checks every
// input must pass.
#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <unistd.h>

#include "state/ins_state.h"
#include "tests/support/fake_host.h"

namespace fs = std::filesystem;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "%.8f" of a value the file can hold: an optional minus, digits, a point, eight digits.
bool IsFixed8(std::string_view field) {
    // Example: "-12.50000000" loses its minus; the point sits at 2 and the size is 11 = 2 + 9. A
    // leading point, as in ".50000000", is refused.
    if (!field.empty() && field.front() == '-') field.remove_prefix(1);
    std::size_t point = field.find('.');
    if (point == 0 || point == std::string_view::npos || field.size() != point + 9) return false;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (i != point && !IsDigit(field[i])) return false;
    }
    return true;
}

// Set by EnterPrivateDirectory and read by the exit handler.
fs::path private_directory;

// Moves out of the directory before removing it. The error_code overloads keep the exit handler
// from throwing.
void LeavePrivateDirectory() {
    std::error_code ignored;
    fs::current_path(fs::temp_directory_path(), ignored);
    fs::remove_all(private_directory, ignored);
}

}  // namespace

void EnterPrivateDirectory() {
    // mkdtemp replaces the six X's in place, hence the writable string.
    std::string pattern = (fs::temp_directory_path() / "ins-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) Fail("cannot make a private directory", pattern);
    private_directory = pattern;
    fs::current_path(private_directory);
    // Runs at a normal exit only: abort, as Fail calls it, skips atexit handlers and leaves the
    // directory behind.
    std::atexit(LeavePrivateDirectory);
}

void ClearDirectory() {
    // Removes every entry of the current directory, subdirectories with their contents.
    for (const auto& entry : fs::directory_iterator(fs::current_path())) fs::remove_all(entry);
}

void ResetUnit() {
    // Constructed on the first call and kept for the whole run.
    static FakeHost host;           // no variable is ever set: every one reads 0
    ins_state = InsState{};
    host.ClearRecords();
}

void WriteFile(const char* name, std::string_view contents) {
    // Binary, so that no newline is translated; a failed write aborts through Fail.
    std::ofstream out(name, std::ios::binary);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    if (!out) Fail("cannot write", name);
}

std::optional<std::string> ReadFile(const char* name) {
    std::ifstream in(name, std::ios::binary);
    // A missing file gives nothing, while an empty one gives an empty string.
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string DirectoryListing() {
    // The set sorts the names, so the listing does not depend on the order the directory yields
    // them; they are joined by single spaces, and an empty directory gives "".
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::current_path())) {
        names.insert(entry.path().filename().string());
    }
    std::string listing;
    for (const auto& name : names) listing += (listing.empty() ? "" : " ") + name;
    return listing;
}

// Every line must read "<n> <field> <field>" with n counting up from 1, and each field must pass
// IsFixed8. Example: "1 0.00000000 -1.50000000\n" gives 1, and empty text gives 0. An unended
// line, a wrong number, a missing blank or a bad field gives -1.
int CountRecords(std::string_view text) {
    int count = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return -1;
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        std::string expected_number = std::to_string(++count) + " ";
        if (line.substr(0, expected_number.size()) != expected_number) return -1;
        line.remove_prefix(expected_number.size());
        std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos) return -1;
        // The second field runs to the line's end, so a third field makes it fail IsFixed8.
        if (!IsFixed8(line.substr(0, blank)) || !IsFixed8(line.substr(blank + 1))) return -1;
    }
    return count;
}

std::string_view RecordLine(std::string_view text, int number) {
    // Skips number - 1 lines; number 1 gives the first line, without its newline.
    for (int k = 1; k < number; ++k) text.remove_prefix(text.find('\n') + 1);
    return text.substr(0, text.find('\n'));
}

void Fail(const char* what, std::string_view detail) {
    std::fprintf(stderr, "fuzz check failed: %s: %.*s\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}
