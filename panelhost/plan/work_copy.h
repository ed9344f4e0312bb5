// The plan's text written where the unit reads it: the PLAN.PLN in the unit's working directory
// that a click on the plan-load area imports, or any file a conversion names.
#pragma once

#include <filesystem>

#include "panelhost/plan/flight_plan.h"

namespace plan {

// Writes the plan's bytes (a text plan as read, an XML plan as its text) to `target`,
// replacing what was there only once the whole file is written. Throws PlanError naming the
// plan, the target and the reason; a refused write leaves the target as it was. Refuses a
// target that is the plan's own file when the plan is XML: its text would replace it.
void WritePlanFile(const FlightPlan& plan, const std::filesystem::path& target);

// Writes the plan to PLAN.PLN in `work_dir` as WritePlanFile does. Nothing to do when a text
// plan is that file.
void CopyToWorkDirectory(const FlightPlan& plan, const std::filesystem::path& work_dir);

}  // namespace plan
