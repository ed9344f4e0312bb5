// Both headers name the same element-list routines, which act on the INS element list alone;
// they differ in name, element list, mouse areas and gauge callback. Every field not named is
// zero.
#include "module/gauge_headers.h"

#include "panel/ins_gauge_callback.h"
#include "module/element_list_routines.h"
#include "nav/nav_update.h"
#include "panel/ins_elements.h"
#include "panel/ins_mouse_areas.h"
#include "panel/update_gauge.h"

constinit GaugeHeader ins_gauge = {
    .header_version = GAUGE_HEADER_VERSION,
    .gauge_name = "INS",
    .element_list = &ins_element_list,
    .query = GaugeQuery,
    .install = GaugeInstall,
    .initialize = GaugeInitialize,
    .update = GaugeUpdate,
    .generate = GaugeGenerate,
    .plot = GaugePlot,
    .kill = GaugeKill,
    .size_mm = 100,
    .mouse_areas = ins_mouse_areas.data(),
    .callback = InsGaugeCallback,
    .host_field_204 = 20,
    .host_field_208 = 2,
};

constinit GaugeHeader ins_update_gauge = {
    .header_version = GAUGE_HEADER_VERSION,
    .gauge_name = "INS_UPDATE",
    .element_list = &update_element_list,
    .query = GaugeQuery,
    .install = GaugeInstall,
    .initialize = GaugeInitialize,
    .update = GaugeUpdate,
    .generate = GaugeGenerate,
    .plot = GaugePlot,
    .kill = GaugeKill,
    .size_mm = 100,
    .mouse_areas = update_mouse_areas,
    .callback = InsUpdateCallback,
    .host_field_204 = 20,
    .host_field_208 = 2,
};
