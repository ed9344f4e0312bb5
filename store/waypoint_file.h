// The waypoint file "WAYPOINTS.DAT": one record per line, "%d %.8f %.8f\n" with the waypoint
// number, latitude and longitude in radians (north positive, WEST positive).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "host/unit_files.h"
#include "state/waypoint_table.h"

// Lines are read in pieces of at most 99 characters; a longer line arrives in several pieces,
// each taken as a line of its own.
inline constexpr int LINE_BUFFER_SIZE = 100;

// Reads the next piece into `buffer`, line feed included when it fits. False at the end of the
// file or on a read error, with `buffer` untouched.
bool ReadLinePiece(std::FILE* file, char (&buffer)[LINE_BUFFER_SIZE]);

// "%d": the number a record begins with. False when the line does not begin with an integer.
bool ScanRecordNumber(const char* line, std::int32_t* number);

// "%*d %f %f ": latitude and longitude after the record number. True only when both scan as
// finite numbers; otherwise the outputs are untouched.
bool ScanRecordCoordinates(const char* line, float* lat_rad, float* lon_rad);

// One record as the file holds it. Returns its length without a terminating zero.
inline constexpr std::size_t RECORD_TEXT_MAX = 128;
std::size_t FormatRecord(std::int32_t number, float lat_rad, float lon_rad,
                         char (&out)[RECORD_TEXT_MAX]);

// Replaces the waypoint file with records 1 to `count` of `table` (count limited to 0 to 99).
// The old file is replaced only by a complete, synced new one. Returns true when replaced.
bool ReplaceWaypointFile(const WaypointTable& table, std::int32_t count);

// Rounds a coordinate to the table's single precision; values beyond the float's range become
// infinities rather than undefined conversions.
float ToTableFloat(double value);
