// The files the unit keeps in the simulator's current directory, and the resource id of its
// click: the names the module and every host use alike. The unit opens the plan and the waypoint
// file under any letter case of these names.
#pragma once

#include <cstdint>
#include <string_view>

// The flight plan the simulator writes, which the import reads.
inline constexpr char PLAN_FILE_NAME[] = "PLAN.PLN";

// The unit's waypoint list.
inline constexpr char WAYPOINT_FILE_NAME[] = "WAYPOINTS.DAT";

// The spelling the navigation computer's fetch opens the waypoint list by: the same file, since
// the name is matched in any letter case.
inline constexpr char WAYPOINT_FETCH_FILE_NAME[] = "WAYPOINTS.dat";

// The import's temporary file: the plan's waypoint lines, before they replace the list.
inline constexpr char IMPORT_TEMP_FILE_NAME[] = "WPOINTS.TMP";

// A file being replaced is written in full under its name with this added, then renamed.
inline constexpr char REPLACEMENT_SUFFIX[] = ".tmp";
inline constexpr char WAYPOINT_REPLACEMENT_FILE_NAME[] = "WAYPOINTS.DAT.tmp";

// The click sound among the module's resources.
inline constexpr std::int32_t CLICK_SOUND_RESOURCE = 4202;

static_assert(std::string_view(WAYPOINT_REPLACEMENT_FILE_NAME).starts_with(WAYPOINT_FILE_NAME) &&
              std::string_view(WAYPOINT_REPLACEMENT_FILE_NAME).ends_with(REPLACEMENT_SUFFIX) &&
              sizeof WAYPOINT_REPLACEMENT_FILE_NAME ==
                  sizeof WAYPOINT_FILE_NAME + sizeof REPLACEMENT_SUFFIX - 1);
