// XML flight plans told apart by their root element and read by the reader of their kind.
#include "panelhost/plan/xml_plan.h"

#include <string>

#include "panelhost/plan/xml_plan_readers.h"

namespace plan {

PlanRoute ReadXmlPlan(const std::filesystem::path& path, std::string_view bytes) {
    const XmlDocument document(path, bytes);
    const pugi::xml_node root = document.root();
    const std::string_view name = root.name();
    PlanRoute route;
    if (name == "SimBase.Document") {
        route = ReadSimulatorPlan(document);
    } else if (name == "LittleNavmap") {
        route = ReadPlannerPlan(document);
    } else {
        document.Refuse(root, "XML whose root element is <" + std::string(name) +
                                  ">, not a flight plan (<SimBase.Document> or <LittleNavmap>)");
    }
    route.end_line = document.EndLine();
    return route;
}

}  // namespace plan
