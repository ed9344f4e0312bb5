// The waypoint file as the unit reads it: the TO waypoint fetch of the computation gauge and
// the read-modify-write of an INSERT, on any file contents. Input: one byte for the TO
// waypoint and the keyed latitude, one for the keyed number (its top bit spells the file in
// lower case), then the file.
#include <cmath>
#include <cstdio>
#include <string>

#include "fuzz/fuzz_support.h"
#include "nav/nav_update.h"
#include "state/ins_state.h"
#include "store/waypoint_store.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterPrivateDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    ClearDirectory();
    ResetUnit();
    const char* file_name = (data[1] & 0x80) ? "waypoints.dat" : WAYPOINT_FILE_NAME;
    WriteFile(file_name, {reinterpret_cast<const char*>(data + 2), size - 2});

    ins_state.to_wpt = static_cast<std::uint8_t>(1 + data[0] % 99);
    ins_state.wpt_reload = 1;
    InsUpdateCallback(nullptr, SERVICE_PRE_UPDATE, 0);
    Require(std::isfinite(ins_state.wpt_lat_rad) && std::isfinite(ins_state.wpt_lon_rad),
            "the fetch took a coordinate that is not finite");

    auto number = static_cast<std::uint8_t>(1 + (data[1] & 0x7F) % 99);
    double lat = (data[0] - 128) / 81.0;
    double lon = (data[1] - 128) / 40.0;
    StoreWaypoint(ins_state, number, lat, lon);

    Require(DirectoryListing() == file_name, "files left after INSERT", DirectoryListing());
    std::string text = ReadFile(file_name).value_or("");
    int records = CountRecords(text);
    Require(records >= number && records <= 99, "waypoint file not in record form", text);
    char keyed[64];
    std::snprintf(keyed, sizeof keyed, "%d %.8f %.8f", number, static_cast<double>(float(lat)),
                  static_cast<double>(float(lon)));
    Require(RecordLine(text, number) == keyed, "keyed waypoint not at its number", text);
    return 0;
}
