// XML flight plans in a build without an XML library: refused, saying so.
#include "panelhost/plan/plan_error.h"
#include "panelhost/plan/xml_plan.h"

namespace plan {

PlanRoute ReadXmlPlan(const std::filesystem::path& path, std::string_view) {
    throw PlanError(path.string() +
                    ": an XML flight plan; this panelhost is built without pugixml and reads "
                    "text plans only (convert the plan with a Linux panelhost: panelhost plan "
                    "convert)");
}

}  // namespace plan
