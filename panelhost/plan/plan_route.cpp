// The names of the kinds of plan file.
#include "panelhost/plan/plan_route.h"

namespace plan {

const char* FormatName(PlanFormat format) {
    switch (format) {
        case PlanFormat::kText: return "text plan";
        case PlanFormat::kSimulatorXml: return "simulator XML plan";
        case PlanFormat::kPlannerXml: return "planner XML plan";
    }
    return "plan";
}

}  // namespace plan
