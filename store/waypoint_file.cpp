// The waypoint file's lines read and scanned, the whole file rewritten from the table, and a
// coordinate rounded to the table's float.
#include "store/waypoint_file.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "store/file_replace.h"
#include "store/number_text.h"

bool ReadLinePiece(std::FILE* file, char (&buffer)[LINE_BUFFER_SIZE]) {
    char piece[LINE_BUFFER_SIZE];
    if (std::fgets(piece, LINE_BUFFER_SIZE, file) == nullptr) return false;
    std::memcpy(buffer, piece, sizeof piece);
    return true;
}

bool ScanRecordNumber(const char* line, std::int32_t* number) {
    return ScanInt32(line, number) != nullptr;
}

bool ScanRecordCoordinates(const char* line, float* lat_rad, float* lon_rad) {
    std::int32_t skipped_number;
    float lat;
    float lon;
    const char* c = ScanInt32(line, &skipped_number);
    if (c == nullptr) return false;
    c = ScanFloat(c, &lat);
    if (c == nullptr) return false;
    c = ScanFloat(c, &lon);
    if (c == nullptr || !std::isfinite(lat) || !std::isfinite(lon)) return false;
    *lat_rad = lat;
    *lon_rad = lon;
    return true;
}

std::size_t FormatRecord(std::int32_t number, float lat_rad, float lon_rad,
                         char (&out)[RECORD_TEXT_MAX]) {
    // Room for the largest values: 11 characters of number, two 49 of coordinate, 3 separators.
    std::size_t length = FormatInt(number, out, RECORD_TEXT_MAX);
    out[length++] = ' ';
    length += FormatFixed8(lat_rad, out + length, RECORD_TEXT_MAX - length);
    out[length++] = ' ';
    length += FormatFixed8(lon_rad, out + length, RECORD_TEXT_MAX - length);
    out[length++] = '\n';
    return length;
}

bool ReplaceWaypointFile(const WaypointTable& table, std::int32_t count) {
    if (count < 0) count = 0;
    if (count > WAYPOINT_COUNT_MAX) count = WAYPOINT_COUNT_MAX;
    FileReplacement replacement;
    if (!BeginReplacement(WAYPOINT_FILE_NAME, &replacement)) return false;
    for (std::int32_t k = 1; k <= count; ++k) {
        const WaypointEntry& entry = table.entries[k - 1];
        char record[RECORD_TEXT_MAX];
        std::size_t length = FormatRecord(k, entry.lat_rad, entry.lon_rad, record);
        if (std::fwrite(record, 1, length, replacement.stream) != length) {
            AbandonReplacement(&replacement);
            return false;
        }
    }
    return CommitReplacement(&replacement);
}

float ToTableFloat(double value) {
    // Half a unit past the largest float: from here on, rounding to nearest gives infinity.
    constexpr double kRoundsToMax = 0x1.ffffffp127;
    if (value >= kRoundsToMax) return std::numeric_limits<float>::infinity();
    if (value <= -kRoundsToMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}
