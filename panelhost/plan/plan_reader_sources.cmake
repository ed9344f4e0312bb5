# The sources of the plan reader, text and XML (pugixml), relative to panelhost/plan/: the plan
# room builds them, and so does the fuzz preset's target of the reader, which builds no host.
set(PLAN_READER_SOURCES
  flight_plan.cpp plan_bytes.cpp plan_lines.cpp plan_numbers.cpp plan_route.cpp plan_text.cpp
  world_position.cpp)
set(PLAN_XML_SOURCES planner_plan.cpp simulator_plan.cpp xml_document.cpp xml_plan.cpp)
