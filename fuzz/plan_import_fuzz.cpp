// The flight plan import on any plan. Input: one byte of flags (1: an old waypoint file is
// there, 2: the plan is gone between the click and the import, 4: a stale temporary file is
// there), then the plan.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "state/ins_state.h"
#include "store/plan_import.h"
#include "store/waypoint_file.h"

namespace {

constexpr std::string_view kOldWaypoints = "1 0.10000000 0.20000000\r\n2 kept as it was\n";

std::size_t Occurrences(std::string_view text, std::string_view word) {
    std::size_t count = 0;
    for (std::size_t at = text.find(word); at != std::string_view::npos;
         at = text.find(word, at + 1)) {
        ++count;
    }
    return count;
}

bool IsNegativeZero(float value) { return value == 0.0f && std::signbit(value); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterPrivateDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const bool old_file = data[0] & 1;
    const bool plan_gone = data[0] & 2;
    const std::string_view plan(reinterpret_cast<const char*>(data + 1), size - 1);
    ClearDirectory();
    ResetUnit();
    if (old_file) WriteFile(WAYPOINT_FILE_NAME, kOldWaypoints);
    if (data[0] & 4) WriteFile(IMPORT_TEMP_FILE_NAME, "waypoint.1=OLD, N1* 0.00', W1* 0.00',\n");
    WriteFile(PLAN_FILE_NAME, plan);

    OnLoadPlan(nullptr, 0);
    Require(ins_state.plan_import_pending == 1, "click with a plan asked for no import");
    if (plan_gone) std::remove(PLAN_FILE_NAME);
    ins_state.wpt_reload = 0;
    ImportFlightPlan(ins_state);

    Require(ins_state.plan_import_pending == 0 && ins_state.plan_wpt_count == 0,
            "request or count not cleared");
    std::string listing = DirectoryListing();
    Require(listing.find(IMPORT_TEMP_FILE_NAME) == std::string::npos, "temporary file left",
            listing);
    std::optional<std::string> written = ReadFile(WAYPOINT_FILE_NAME);
    if (plan_gone) {
        Require(written == (old_file ? std::optional<std::string>(kOldWaypoints) : std::nullopt),
                "waypoint file changed without a plan", written.value_or("(none)"));
        Require(listing == (old_file ? WAYPOINT_FILE_NAME : ""), "files left", listing);
        return 0;
    }
    Require(listing == "PLAN.PLN WAYPOINTS.DAT", "files left", listing);
    Require(written.has_value(), "no waypoint file written");
    int records = CountRecords(*written);
    Require(records >= 0 && records <= 99, "waypoint file not in record form", *written);
    Require(static_cast<std::size_t>(records) <= Occurrences(plan, "waypoint"),
            "more records than waypoint lines", *written);
    for (int k = 1; k <= records; ++k) {
        const WaypointEntry& entry = ins_state.wpt_table.entries[k - 1];
        // A coordinate the import made zero is +0 and written without a sign. A value that only
        // rounds to zero at eight decimals keeps its sign: a tiny east longitude is "-0.00000000".
        Require(!IsNegativeZero(entry.lat_rad) && !IsNegativeZero(entry.lon_rad),
                "a zero coordinate stored as -0", RecordLine(*written, k));
        // As wide as the unit's own record: a float's largest value has 39 digits before the point.
        char expected[RECORD_TEXT_MAX];
        std::snprintf(expected, sizeof expected, "%d %.8f %.8f", k,
                      static_cast<double>(entry.lat_rad), static_cast<double>(entry.lon_rad));
        Require(RecordLine(*written, k) == expected, "record not the table entry written",
                RecordLine(*written, k));
    }
    Require(ins_state.wpt_reload == 1, "no reload asked after writing");
    return 0;
}
