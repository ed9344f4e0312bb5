// StoreWaypoint and WriteWaypointFile, the two writers of the waypoint file.
#include "store/waypoint_store.h"

#include <cstdio>

#include "store/file_names.h"
#include "store/waypoint_file.h"

namespace {

WaypointEntry& Entry(InsState& s, std::int32_t number) {
    return s.wpt_table.entries[number - 1];
}

// Fills entries 1 to `last` from the file's lines in order, whatever numbers the lines carry.
// Past the end of the file the last line read stands in again; a line that does not scan gives
// its entry the values of the line before, and a first line that does not scan leaves its
// entry as the table holds it.
void ReadEntries(InsState& s, std::FILE* file, std::int32_t last) {
    char line[LINE_BUFFER_SIZE] = {};
    float lat_rad = 0;
    float lon_rad = 0;
    bool scanned = false;
    for (std::int32_t k = 1; k <= last; ++k) {
        ReadLinePiece(file, line);
        if (ScanRecordCoordinates(line, &lat_rad, &lon_rad)) scanned = true;
        if (scanned) Entry(s, k) = {lat_rad, lon_rad};
    }
}

}  // namespace

void StoreWaypoint(InsState& s, std::uint8_t number, double latitude, double longitude) {
    if (number < 1 || number > WAYPOINT_COUNT_MAX) return;
    const std::int64_t n = s.last_wpt_number;   // records in the file, as last read
    const std::int32_t last_read = static_cast<std::int32_t>(
        n + 1 < 0 ? 0 : (n + 1 > WAYPOINT_COUNT_MAX ? WAYPOINT_COUNT_MAX : n + 1));

    if (std::FILE* file = OpenFileNoCase(WAYPOINT_FILE_NAME, "r")) {
        ReadEntries(s, file, last_read);
        std::fclose(file);
    }

    const WaypointEntry keyed = {ToTableFloat(latitude), ToTableFloat(longitude)};
    std::int32_t count;
    if (number > n + 1) {
        // A number past the end grows the file up to it; the gap repeats the old last record.
        const WaypointEntry gap = n >= 1 ? Entry(s, static_cast<std::int32_t>(n)) : keyed;
        for (std::int32_t k = n >= 1 ? static_cast<std::int32_t>(n) + 1 : 1; k < number; ++k) {
            Entry(s, k) = gap;
        }
        count = number;
    } else {
        count = static_cast<std::int32_t>(number > n ? n + 1 : n);
    }
    Entry(s, number) = keyed;
    WriteWaypointFile(s, count);
}

void WriteWaypointFile(const InsState& s, std::int32_t count) {
    ReplaceWaypointFile(s.wpt_table, count);
}
