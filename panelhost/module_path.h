// Where panelhost finds the gauge module when none is named: QOR_INS.gau beside the program.
#pragma once

#include <filesystem>

std::filesystem::path DefaultModulePath();
