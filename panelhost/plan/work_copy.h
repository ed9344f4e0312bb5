// The plan's copy in the unit's working directory, the PLAN.PLN that a click on the plan-load
// area imports.
#pragma once

#include <filesystem>

#include "panelhost/plan/flight_plan.h"

namespace plan {

// Writes the plan's bytes to PLAN.PLN in `work_dir`, replacing what was there only once the
// whole copy is written. Nothing to do when the plan is that file. Throws PlanError naming the
// plan, the target and the reason.
void CopyToWorkDirectory(const FlightPlan& plan, const std::filesystem::path& work_dir);

}  // namespace plan
