// Import of the host's flight plan: the plan-load area and the two-pass import.
#include "store/plan_import.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "host/unit_files.h"
#include "store/file_names.h"
#include "store/plan_import_scan.h"
#include "store/waypoint_file.h"
#include "store/waypoint_store.h"

namespace {

constexpr int TOKEN_LENGTH = 8;         // the first token is cut to 8 characters, as "%8s"

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A waypoint line starts, after any blanks, with a word whose first 8 characters are
// "waypoint" ("waypoint.3=..." qualifies).
bool IsWaypointLine(const char* line) {
    while (IsBlank(*line)) ++line;
    int length = 0;
    while (length < TOKEN_LENGTH && line[length] != '\0' && !IsBlank(line[length])) ++length;
    return length == TOKEN_LENGTH && std::strncmp(line, "waypoint", TOKEN_LENGTH) == 0;
}

// First pass: copies the coordinate text of every waypoint line (from three characters
// before its first "* " to its end) to the temporary file, one line each. A line longer
// than a read arrives in pieces; each piece counts as a line of its own.
void CollectWaypointLines(InsState& s, std::FILE* plan, std::FILE* temp) {
    char line[LINE_BUFFER_SIZE];
    while (ReadLinePiece(plan, line)) {
        if (!IsWaypointLine(line)) continue;
        const char* star = std::strstr(line, "* ");
        if (star == nullptr) continue;
        const char* copy = star - line >= 3 ? star - 3 : line;
        std::fputs(copy, temp);
        std::size_t length = std::strlen(line);
        if (line[length - 1] != '\n') std::fputc('\n', temp);
        if (s.plan_wpt_count < INT32_MAX) ++s.plan_wpt_count;
    }
}

// Second pass: converts each copied line that scans in full into the next table entry,
// up to the table's 99. Returns the number of entries filled. Every copied line is shorter
// than a read: its waypoint token stands at least 8 characters before the "* ".
std::int32_t ConvertWaypointLines(InsState& s, std::FILE* temp) {
    std::int32_t count = 0;
    char line[LINE_BUFFER_SIZE];
    while (count < WAYPOINT_COUNT_MAX && ReadLinePiece(temp, line)) {
        PlanCoordinates scanned;
        if (!ScanPlanCoordinates(line, &scanned)) continue;
        WaypointEntry& entry = s.wpt_table.entries[count];
        entry.lat_rad = PlanAngleRadians(scanned.lat_whole, scanned.lat_minutes,
                                         scanned.lat_letter == 'S');
        entry.lon_rad = PlanAngleRadians(scanned.lon_whole, scanned.lon_minutes,
                                         scanned.lon_letter == 'E');
        ++count;
    }
    return count;
}

void FinishImport(InsState& s) {
    s.plan_import_pending = 0;
    s.plan_wpt_count = 0;
}

}  // namespace

std::int32_t HOSTCALL OnLoadPlan(PixelPoint*, std::uint32_t) {
    InsState& s = ins_state;
    std::FILE* plan = OpenFileNoCase(PLAN_FILE_NAME, "r");
    if (plan != nullptr) {
        s.plan_import_pending = 1;
        s.wpt_reload = 1;
        std::fclose(plan);
    } else {
        s.plan_import_pending = 0;
    }
    return 0;
}

void ImportFlightPlan(InsState& s) {
    s.plan_wpt_count = 0;
    // The temporary file's name belongs to the import: one left by an earlier run, or one that
    // exists but cannot be written, does not stay.
    std::FILE* plan = OpenFileNoCase(PLAN_FILE_NAME, "r");
    if (plan == nullptr) {
        std::remove(IMPORT_TEMP_FILE_NAME);
        FinishImport(s);
        return;
    }
    std::FILE* temp = std::fopen(IMPORT_TEMP_FILE_NAME, "w+");
    if (temp == nullptr) {
        std::remove(IMPORT_TEMP_FILE_NAME);
        std::fclose(plan);
        FinishImport(s);
        return;
    }
    CollectWaypointLines(s, plan, temp);
    // A plan that could not be read to its end, or a temporary file that did not take every
    // line, would replace the list with part of the plan: the old file stays instead.
    bool collected = !std::ferror(plan) && std::fflush(temp) == 0 && !std::ferror(temp);
    std::int32_t count = 0;
    bool converted = false;
    if (collected) {
        std::rewind(temp);
        count = ConvertWaypointLines(s, temp);
        converted = !std::ferror(temp);
    }
    // The temporary file is gone before the waypoint file is rewritten, so a process that dies
    // at any moment leaves at most one of the two temporary files behind.
    std::fclose(temp);
    std::remove(IMPORT_TEMP_FILE_NAME);
    std::fclose(plan);
    if (converted) {
        WriteWaypointFile(s, count);
        s.wpt_reload = 1;   // a fetch served between click and import read the old file
    }
    FinishImport(s);
}
