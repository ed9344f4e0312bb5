// XML flight plans, of the simulator or of the planner, read into a route.
#pragma once

#include <filesystem>
#include <string_view>

#include "panelhost/plan/plan_route.h"

namespace plan {

// Reads `bytes`, the file at `path`, as XML: a <SimBase.Document> is the simulator's plan, a
// <LittleNavmap> the planner's. Every waypoint must have a position that reads (the route may
// still be empty). Throws PlanError "PATH:LINE: ..." for malformed XML, another root element,
// and a waypoint without a position or with one that is not a number or out of range.
PlanRoute ReadXmlPlan(const std::filesystem::path& path, std::string_view bytes);

}  // namespace plan
