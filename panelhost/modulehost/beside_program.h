// What panelhost finds beside itself when it is not told: the gauge module QOR_INS.gau and the
// sample flight plan examples/sample-route.PLN. The build tree and the packages both put them
// there, so an unpacked package runs on its own.
#pragma once

#include <filesystem>

std::filesystem::path DefaultModulePath();
std::filesystem::path SamplePlanPath();
